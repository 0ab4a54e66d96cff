#pragma once
// Named easing functions: map a tween's linear progress t (0..1) to the share of
// the change applied. Every ease gives exactly 0 at t = 0 and 1 at t = 1; Back and
// Elastic overshoot in between.
#include <optional>
#include <string_view>

namespace pg {

// clang-format off
enum class Ease : unsigned char {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Tweens that set no ease use this one; sequences default to Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

// "OutBack" <-> Ease::OutBack, for eases named in content files.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace pg
