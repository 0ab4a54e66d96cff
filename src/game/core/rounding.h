#pragma once
// RoundHalfToEven: the game's one rounding of a single-precision value to a whole
// number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Independent of the floating-point rounding mode; saturates at the int range.
#include <cmath>
#include <cstdint>
#include <limits>

namespace pg {

inline int RoundHalfToEven(float x) {
  if (std::isnan(x)) return 0;
  const float below = std::floor(x);
  const float fraction = x - below;  // exact for every float
  const bool belowIsOdd = std::fmod(below, 2.0f) != 0.0f;
  const float r = fraction > 0.5f || (fraction == 0.5f && belowIsOdd) ? below + 1.0f : below;
  if (r >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(r);
}

}  // namespace pg
