/*
 * Checks the easing functions, their names and the keyframe curve. Loops over all eases test what
 * they have in common, such as end points, symmetry and names, and a table pins single values
 * inside the curves. The curve test compares Hermite interpolation with shapes whose values can be
 * worked out by hand.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/tween/animation_curve.h"

namespace pg {
namespace {

// The loops depend on the enum running without gaps from 0 to kEaseCount - 1.
Ease EaseAt(int i) { return static_cast<Ease>(i); }

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    // Exact comparison on purpose: an ease that ended at 0.9999 would leave a tween just short of
    // its target.
    EXPECT_EQ(EaseValue(EaseAt(i), 0), 0.0f) << EaseName(EaseAt(i));
    EXPECT_EQ(EaseValue(EaseAt(i), 1), 1.0f) << EaseName(EaseAt(i));
  }
}

TEST(EaseTest, ValuesInsideTheCurve) {
  // Cubic by hand: Out at 0.5 is 1 - 0.5^3 = 0.875, and InOut at 0.25 is 4 * 0.25^3 = 0.0625. Back
  // and Elastic leave the range 0 to 1, so results must not be clamped.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
}

// In(t) = 1 - Out(1 - t), and an InOut is point-symmetric about its middle.
TEST(EaseTest, InOutAndInOutAreMirrorsOfEachOther) {
  // Relies on the enum order from InSine on: In, Out, InOut for each family. An ease added out of
  // that pattern would make the loop compare unrelated curves.
  for (int family = static_cast<int>(Ease::InSine); family < kEaseCount; family += 3) {
    Ease in = EaseAt(family), out = EaseAt(family + 1), inOut = EaseAt(family + 2);
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      EXPECT_NEAR(EaseValue(in, t), 1 - EaseValue(out, 1 - t), 1e-5f) << EaseName(in) << " at " << t;
      EXPECT_NEAR(EaseValue(inOut, t), 1 - EaseValue(inOut, 1 - t), 1e-5f) << EaseName(inOut) << " at " << t;
    }
    EXPECT_NEAR(EaseValue(inOut, 0.5f), 0.5f, 1e-5f) << EaseName(inOut);
  }
}

TEST(EaseTest, NamesReadBackToTheSameEase) {
  for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(EaseFromName(EaseName(EaseAt(i))), EaseAt(i));
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
  // Names are case-sensitive, and an unknown one gives no value instead of some default ease.
  EXPECT_FALSE(EaseFromName("outBack").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
}

TEST(AnimationCurveTest, HermiteSegmentsBetweenKeys) {
  // Flat tangents up then down: each half is a smoothstep.
  AnimationCurve hill({{0, 0, 0, 0}, {2, 0, 0, 0}});
  hill.AddKey({1, 1, 0, 0});  // lands between the two
  ASSERT_EQ(hill.keys().size(), 3u);
  EXPECT_EQ(hill.keys()[1].time, 1.0f);
  struct Case {
    float time, expected;
  } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}, {1.25f, 0.84375f}, {2, 0}, {3, 0}};
  // Smoothstep is 3t^2 - 2t^3, so 0.25 gives 0.1875 - 0.03125 = 0.15625, and 1.25, a quarter down
  // the far side, gives 1 - 0.15625 = 0.84375. Times outside the keys take the value of the
  // nearest end key.
  for (const Case& c : cases) EXPECT_NEAR(hill.Evaluate(c.time), c.expected, 1e-6f) << c.time;

  // Tangents equal to the slope give a straight line.
  AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  // The slope is (10 - 2) / 4 = 2, so time 1 gives 2 + 2 = 4.
  EXPECT_NEAR(line.Evaluate(1), 4, 1e-5f);
  EXPECT_NEAR(line.Evaluate(3), 8, 1e-5f);
  // As an ease the curve is read across its own key range.
  EXPECT_NEAR(hill.EvaluateNormalized(0.75f), hill.Evaluate(1.5f), 1e-6f);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

}  // namespace
}  // namespace pg
