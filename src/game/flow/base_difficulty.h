#pragma once
// The base multiplier of enemy combat power, read from the remote setting's text.
// Parsed the same way on every machine (a dot is the only decimal separator,
// whatever the locale) and always a usable multiplier:
//   a decimal number      -> the larger of it and kMinBaseDifficulty;
//   "nan" (not a number)  -> kMinBaseDifficulty, as the larger-of rule gives;
//   anything else: no text, text that is not a decimal number ("1,5", "abc",
//   "2x"), an infinity or a value above kMaxBaseDifficulty -> kFallbackBaseDifficulty,
//   with a problem that says why.
#include <optional>
#include <string>
#include <string_view>

namespace pg {

inline constexpr float kFallbackBaseDifficulty = 1.0f;
inline constexpr float kMinBaseDifficulty = 0.5f;
// Far beyond any tuning; a larger value would only overflow the enemies' hit points.
inline constexpr float kMaxBaseDifficulty = 100.0f;

struct BaseDifficultyReading {
  float value = kFallbackBaseDifficulty;
  std::string problem;  // empty when the text was used as it is
};

// `text` is null when the setting is absent.
BaseDifficultyReading ReadBaseDifficulty(const std::optional<std::string>& text);

}  // namespace pg
