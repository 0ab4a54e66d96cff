/*
 * Computes the easing curves and converts eases to and from their names. EaseValue settles both
 * ends first, then picks a formula by ease. The power and bounce families share helpers: the
 * opposite direction is the mirror image 1 - f(1 - t), and an InOut form plays both at half size,
 * each in half the time. The name table is indexed by the enum's value, so its order must follow
 * Ease.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/math/vec.h"

namespace pg {
namespace {

constexpr float kBack = 1.70158f;             // ~10 % overshoot
constexpr float kBackInOut = kBack * 1.525f;  // same overshoot on each half
// Multiplies the sine's argument, so it acts as an angular rate: with 10 * t, one full wave takes
// 0.3 of t.
constexpr float kElasticPeriod = 2 * math::kPi / 3;
// With 20 * t, one full wave takes 4.5 / 20 = 0.225 of t.
constexpr float kElasticInOutPeriod = 2 * math::kPi / 4.5f;

float Power(float t, int p) {
  float r = 1;
  for (int i = 0; i < p; ++i) r *= t;
  return r;
}
float InPower(float t, int p) { return Power(t, p); }
float OutPower(float t, int p) { return 1 - Power(1 - t, p); }
// The halves meet at 0.5. For p = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125, and t = 0.75 gives 1
// - 0.125 = 0.875.
float InOutPower(float t, int p) {
  return t < 0.5f ? Power(2 * t, p) * 0.5f : 1 - Power(2 - 2 * t, p) * 0.5f;
}

// Four parabolas of equal steepness. The first climbs to 1 at t = 1 / 2.75; the others dip to
// 0.75, 0.9375 and 0.984375 and return to 1. At t = 0.5 the second one gives 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// clang-format off
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
// clang-format on

}  // namespace

float EaseValue(Ease ease, float t) {
  // Exact ends whatever rounding the formulas below do there.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using std::cos, std::sin, std::sqrt, std::exp2;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - cos(t * math::kPi * 0.5f);
    case Ease::OutSine:
      return sin(t * math::kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1 - cos(t * math::kPi));
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // Near t = 0 this tends to 2^-10, about 0.001, so the exact 0 comes from the early return
      // above.
      return exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * exp2(20 * t - 10) : 1 - 0.5f * exp2(10 - 20 * t);
    case Ease::InCirc:
      return 1 - sqrt(1 - t * t);
    case Ease::OutCirc:
      return sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - sqrt(1 - 4 * t * t)) : 0.5f * (1 + sqrt(1 - (2 - 2 * t) * (2 - 2 * t)));
    case Ease::InElastic:
      // The power of two is a growing envelope for the sine. The offset 10.75 brings the sine to
      // -1 at t = 1, so the product ends on 1.
      return -exp2(10 * t - 10) * sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return exp2(-10 * t) * sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic: {
      // At t = 0.5 this sine is -1, so both branches below give 0.5 and join without a jump.
      float s = sin((20 * t - 11.125f) * kElasticInOutPeriod);
      return t < 0.5f ? -0.5f * exp2(20 * t - 10) * s : 0.5f * exp2(10 - 20 * t) * s + 1;
    }
    case Ease::InBack:
      // The square term outweighs the cube at first and pulls the value below 0: t = 0.5 gives
      // about -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (1 + OutBounce(2 * t - 1));
  }
  // Reached only by a value outside the enum, which then eases linearly; EaseName falls back to
  // the same ease.
  return t;
}

std::string_view EaseName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The match is exact, including case; an unknown name yields nullopt so the caller can choose
  // the fallback.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace pg
