/*
 * Checks small stateless helpers: opposite and remaining board sides, price text and smooth
 * damping. The damping functions keep their velocity in a variable of the caller, so the tests
 * look at that as well as at the returned value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/enums.h"
#include "game/core/helper.h"
#include "game/core/quaternion_util.h"

namespace pg {
namespace {

using Enums::Location;

TEST(LocationTest, ReverseAndRemaining) {
  EXPECT_EQ(Enums::GetReverseLocation(Location::Top), Location::Bottom);
  EXPECT_EQ(Enums::GetReverseLocation(Location::Left), Location::Right);
  // A value without an opposite comes back unchanged.
  EXPECT_EQ(Enums::GetReverseLocation(static_cast<Location>(7)), static_cast<Location>(7));

  struct Case {
    std::vector<Location> given;
    // The order counts. Answers follow Bottom, Left, Top, Right with the first two given sides
    // left out, so Top given twice removes only one side and leaves three.
    std::vector<Location> expected;
  } cases[] = {
      {{Location::Left, Location::Right}, {Location::Bottom, Location::Top}},
      {{Location::Top, Location::Top}, {Location::Bottom, Location::Left, Location::Right}},
      {{Location::Right, Location::Bottom, Location::Left}, {Location::Left, Location::Top}},  // only two used
      {{Location::Left}, {Location::Bottom, Location::Top, Location::Right}},  // short input is safe
      {{}, {Location::Bottom, Location::Left, Location::Top, Location::Right}},
  };
  for (auto& c : cases) EXPECT_EQ(Enums::GetRemainingLocations(c.given), c.expected);
}

TEST(HelperTest, FormatPriceUsesTheCurrencyNameAsSprite) {
  EXPECT_EQ(Helper::FormatPrice(25, CurrencyType::Coin), "<sprite name=Coin> 25");
  EXPECT_EQ(Helper::FormatPrice(0, CurrencyType::Gold), "<sprite name=Gold> 0");
}

TEST(SmoothDampTest, TurnsTheShortWayAndIgnoresAZeroStep) {
  Quat from = Quat::FromZ(10);
  Quat farSide = Quat::FromZ(30);
  farSide = {-farSide.x, -farSide.y, -farSide.z, -farSide.w};  // same rotation, negative dot
  Quat velocity{};
  // Blending the components without minding the sign would take the long way round and leave the
  // range from 10 to 30 degrees.
  Quat step = QuaternionUtil::SmoothDamp(from, farSide, velocity, 0.1f, 1.0f / 60);
  float angle = step.ZAngle();
  EXPECT_GT(angle, 10.0f);
  EXPECT_LT(angle, 30.0f);
  EXPECT_NEAR(Quat::Dot(step, step), 1.0f, 1e-5f);

  // Arbitrary non-zero numbers, so that a reset or a rescaling of the velocity would show.
  Quat keep{0.1f, 0.2f, 0.3f, 0.4f};
  Quat same = QuaternionUtil::SmoothDamp(from, farSide, keep, 0.1f, 0.0f);
  EXPECT_EQ(same, from);
  EXPECT_EQ(keep, (Quat{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(SmoothDampTest, AZeroStepLeavesValueAndVelocityAlone) {
  // At the target with no time passed the overshoot guard used to give a NaN velocity.
  for (float current : {2.0f, 5.0f}) {
    SCOPED_TRACE(current);
    float velocity = 0.5f;
    // The start value 2 is away from the target and 5 is on it; both must come back exactly.
    EXPECT_EQ(QuaternionUtil::SmoothDampFloat(current, 5.0f, velocity, 0.1f, 0.0f), current);
    EXPECT_EQ(velocity, 0.5f);
  }
}

}  // namespace
}  // namespace pg
