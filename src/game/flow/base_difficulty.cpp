/*
 * Trims the text, parses it and sorts the outcome into a usable multiplier or the fallback with
 * its reason.
 */
#include "game/flow/base_difficulty.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pg {
namespace {

std::string_view Trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = s.find_first_not_of(kSpace);
  // Text of nothing but whitespace becomes empty and is later rejected as not a number.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

BaseDifficultyReading Fallback(std::string why) { return {kFallbackBaseDifficulty, std::move(why)}; }

}  // namespace

BaseDifficultyReading ReadBaseDifficulty(const std::optional<std::string>& text) {
  if (!text) return Fallback("is not set");
  std::string_view s = Trimmed(*text);
  // from_chars takes no plus sign; a written one is still a decimal number.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  const std::string quoted = fmt::format("\"{}\"", *text);
  // Parsing stops at the first character that does not fit, so "1,5" yields 1 with end at the
  // comma; comparing end with the text's end rejects it.
  if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size())
    return Fallback(quoted + " is not a decimal number");
  if (ec == std::errc::result_out_of_range) return Fallback(quoted + " is beyond the range of a float");
  // Must come before the comparisons: NaN compares false with everything, so it would pass the
  // upper limit and std::max would return it unchanged.
  if (std::isnan(value)) return {kMinBaseDifficulty, {}};
  if (std::isinf(value)) return Fallback(quoted + " is an infinity");
  if (value > kMaxBaseDifficulty)
    return Fallback(fmt::format("{} is above the largest usable value {}", quoted, kMaxBaseDifficulty));
  return {std::max(value, kMinBaseDifficulty), {}};
}

}  // namespace pg
