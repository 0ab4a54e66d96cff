#pragma once
// The game's one rounding of a single-precision value to a whole number:
// RoundHalfToEven, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// independent of the floating-point rounding mode. Ceilings are taken on the
// float too (CeilToInt). Both saturate at the int range; NaN gives 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace pg {

inline int SaturateToInt(float whole) {
  if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (whole <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(whole);
}

inline int RoundHalfToEven(float x) {
  if (std::isnan(x)) return 0;
  const float below = std::floor(x);
  const float fraction = x - below;  // exact for every float
  const bool up = fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f);
  return SaturateToInt(up ? below + 1.0f : below);
}

// Smallest whole number not below x, taken in float.
inline int CeilToInt(float x) {
  if (std::isnan(x)) return 0;
  return SaturateToInt(std::ceil(x));
}

}  // namespace pg
