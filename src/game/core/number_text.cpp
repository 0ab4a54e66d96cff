#include "game/core/number_text.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/rounding.h"

namespace pg {

std::string FormatRounded(float value, int decimals) {
  decimals = std::clamp(decimals, 0, 6);
  float scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Whole hundredths (for two places) are exact in an int, so the digits are
  // written from it rather than from a float that would print 0.82999.
  const long long scaled = RoundHalfToEven(value * scale);
  const long long whole = std::llabs(scaled) / static_cast<long long>(scale);
  const long long fraction = std::llabs(scaled) % static_cast<long long>(scale);
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(whole);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  digits.insert(0, static_cast<size_t>(decimals) - digits.size(), '0');
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

}  // namespace pg
