#pragma once
// The game's one rounding rule: nearest whole number from a float, halves to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Every "rounded" game number
// goes through here so that results agree everywhere; ceilings and floors are
// taken with std::ceil / std::floor on the float.
#include <cmath>

namespace pg {

// Values beyond the int range or not a number are the caller's fault; they are
// clamped so the conversion itself is never undefined.
inline int RoundHalfToEven(float value) {
  if (std::isnan(value)) return 0;
  float whole = std::floor(value);
  const float rest = value - whole;  // exact for floats
  if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
  if (whole >= 2147483648.0f) return 2147483647;
  if (whole < -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(whole);
}

// Smallest whole number not below the value, taken in float.
inline int CeilToInt(float value) {
  if (std::isnan(value)) return 0;
  const float up = std::ceil(value);
  if (up >= 2147483648.0f) return 2147483647;
  if (up < -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(up);
}

}  // namespace pg
