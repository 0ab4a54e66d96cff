#pragma once
// Numbers as the screens write them, rounded by the game's one rounding
// (RoundHalfToEven) from a single-precision value.
#include <string>

namespace pg {

// `value` rounded half to even to `decimals` places (0 to 6), the product taken
// in float, written in the shortest form without trailing zeros: 0.5, 0.83, 2.
std::string FormatRounded(float value, int decimals);

}  // namespace pg
