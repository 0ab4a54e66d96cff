// The charge cycle: pistons strike in a ring, every strike adds charge in float
// arithmetic, a full weapon waits Charged in battle and dry-fires in building
// setup; repeated feed reports and late strikes leave the charge sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/weapons/weapon_fixture.h"

namespace pg {
namespace {

using State = Shooter::State;

class ShooterChargeTest : public test::WeaponFixture {
 protected:
  // Runs frames until the shooter is Charged (or `limit` seconds pass) and
  // returns the game times at which a strike raised the charge.
  std::vector<float> StrikesUntilCharged(Shooter& s, float limit = 20) {
    std::vector<float> strikes;
    const float start = engine.time().time();
    float last = s.chargeProgress;
    while (s.currentState != State::Charged && engine.time().time() - start < limit) {
      RunFrames();
      if (s.chargeProgress > last) strikes.push_back(engine.time().time() - start);
      last = s.chargeProgress;
    }
    return strikes;
  }
};

struct ChargeCase {
  const char* name;
  float attackSpeed;
  int increase;  // percent per piston beyond the first
  int pistons;
  float timeScale;
  int strikes;
};

void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.name; }

class ChargeStrikesTest : public ShooterChargeTest, public ::testing::WithParamInterface<ChargeCase> {};

// The last three rows take one strike more or fewer when the step is summed in
// double: the count is the float arithmetic's.
TEST_P(ChargeStrikesTest, AChargeTakesTheStrikesItsFloatStepsAddUpTo) {
  const ChargeCase& c = GetParam();
  Weapon& w = Arm();
  WeaponDataSO& data = OwnData(w);
  data.attackSpeed = c.attackSpeed;
  data.multiWeaponPipeAttackSpeedIncrease = c.increase;
  engine.time().SetTimeScale(c.timeScale);
  Enter<IBattle>();
  Feed(w, c.pistons);
  Shooter& s = *w.shooter;
  ASSERT_EQ(s.attachedPistons.size(), static_cast<size_t>(c.pistons));
  ASSERT_EQ(s.currentState, State::Charging);

  const std::vector<float> strikes = StrikesUntilCharged(s);
  ASSERT_EQ(static_cast<int>(strikes.size()), c.strikes);
  EXPECT_EQ(s.chargeProgress, 1.0f);
  EXPECT_FALSE(s.charging);
  if (c.timeScale != 1) return;
  // The first piston rises for half a second, then one strikes every 0.5 / n s
  // (the ring resumes on whole frames, so a gap may run a frame long); the weapon
  // is Charged once the last strike's fill (0.125 s) has run.
  const float period = 0.5f / static_cast<float>(c.pistons);
  EXPECT_NEAR(strikes[0], 0.5f, 1.5f * kFrame);
  for (size_t k = 1; k < strikes.size(); ++k) {
    EXPECT_GE(strikes[k] - strikes[k - 1], period - 0.5f * kFrame) << "strike " << k;
    EXPECT_LE(strikes[k] - strikes[k - 1], period + 1.5f * kFrame) << "strike " << k;
  }
  EXPECT_NEAR(engine.time().time() - strikes.back(), 0.125f, 1.5f * kFrame);
  EXPECT_NEAR(FillOf(w), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChargeStrikesTest,
    ::testing::Values(
        // One piston: each strike and the next rise fall in the same frame, and the
        // strike must land before the rise that follows it kills its tween.
        ChargeCase{"OnePistonAddsHalfAStrike", 1, 50, 1, 1, 2},
        ChargeCase{"ThreePistonsAtRateTwoAddAThirdEach", 1, 50, 3, 1, 3},
        ChargeCase{"FourPistonsQuarterSpeed", 0.5f, 0, 4, 1, 16},
        ChargeCase{"SixTimesFasterClockSameStrikes", 1, 50, 3, 6, 3},
        ChargeCase{"FloatNeedsTenWhereDoubleNeedsEleven", 0.25f, 60, 2, 1, 10},
        ChargeCase{"FloatNeedsTwentyFourWhereDoubleNeedsTwentyFive", 0.25f, 0, 3, 1, 24},
        ChargeCase{"FloatNeedsThirteenWhereDoubleNeedsTwelve", 0.2f, 75, 3, 1, 13}));

TEST_F(ShooterChargeTest, AFullWeaponDryFiresInSetupAndChargesAgain) {
  Weapon& w = Arm();
  OwnData(w).attackSpeed = 1;
  Enter<IBuildingSetup>();
  Feed(w, 1);
  Shooter& s = *w.shooter;
  RunSeconds(1.0f);  // two strikes: full
  EXPECT_TRUE(ShotSounds().empty());
  RunSeconds(0.15f);  // the fill tween ends: a harmless shot
  ASSERT_EQ(ShotSounds().size(), 1u);
  EXPECT_FLOAT_EQ(ShotSounds()[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(ShotSounds()[0].pitch, 1.4f);
  EXPECT_TRUE(w.shootParticle->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(s.currentState, State::Charging);
  EXPECT_EQ(s.chargeProgress, 0.0f);
  EXPECT_EQ(FillOf(w), 0.0f);
  RunSeconds(0.4f);  // the third strike starts the next charge
  EXPECT_EQ(s.chargeProgress, 0.5f);
  EXPECT_EQ(ShotSounds().size(), 1u);
}

TEST_F(ShooterChargeTest, AWeaponChargedInBattleDryFiresAtItsFirstStrikeInSetup) {
  Weapon& w = Arm();
  OwnData(w).attackSpeed = 1;
  Enter<IBattle>();
  Feed(w, 1);
  Shooter& s = *w.shooter;
  RunSeconds(1.2f);
  ASSERT_EQ(s.currentState, State::Charged);
  RunSeconds(1.0f);
  EXPECT_EQ(s.currentState, State::Charged) << "strikes change nothing while it waits";
  EXPECT_TRUE(ShotSounds().empty());

  Enter<IBuildingSetup>();
  const float next = std::fmod(engine.time().time(), 0.5f);
  RunSeconds(0.5f - next + 2 * kFrame);
  ASSERT_EQ(ShotSounds().size(), 1u);
  EXPECT_FLOAT_EQ(ShotSounds()[0].volume, 0.3f);
  EXPECT_EQ(s.currentState, State::Charging);
  EXPECT_EQ(s.chargeProgress, 0.0f);
}

TEST_F(ShooterChargeTest, AChargedWeaponReportedFedAgainStaysCharged) {
  Weapon& w = Arm();
  OwnData(w).attackSpeed = 1;
  Enter<IBattle>();
  Feed(w, 1);
  Shooter& s = *w.shooter;
  RunSeconds(1.2f);
  ASSERT_EQ(s.currentState, State::Charged);
  struct Report {
    const char* name;
    int pipes;
  };
  for (const Report r : {Report{"the same pipe", 1}, Report{"one pipe more", 2}, Report{"back to one", 1}}) {
    Feed(w, r.pipes);
    EXPECT_EQ(s.currentState, State::Charged) << r.name;
    RunSeconds(0.6f);
    EXPECT_EQ(s.currentState, State::Charged) << r.name << ", and later";
  }
}

TEST_F(ShooterChargeTest, ANewFeedKeepsAPartChargeAndLiftingShowsAFullIdleFill) {
  Weapon& w = Arm();
  OwnData(w).attackSpeed = 0.5f;  // a quarter a strike with one piston
  Enter<IBattle>();
  Feed(w, 1);
  Shooter& s = *w.shooter;
  RunSeconds(0.55f);
  ASSERT_EQ(s.chargeProgress, 0.25f);
  Feed(w, 2);
  EXPECT_EQ(s.currentState, State::Charging);
  EXPECT_EQ(s.chargeProgress, 0.25f);
  EXPECT_TRUE(s.IsRingRunning()) << "the running ring goes on";

  // Removing one of two pipes retracts only its piston.
  PistonLogic::Piston* leftPiston = left->pistonLogic->GetCorrectPiston(w.transform().position());
  Feed(w, 1);
  ASSERT_EQ(s.attachedPistons.size(), 1u);
  RunSeconds(0.3f);
  EXPECT_NEAR(leftPiston->parent->transform().localPosition().y, 0, 1e-4f);
  EXPECT_TRUE(s.IsRingRunning());

  game->ToggleAllowPlayerInput(true);  // the battle's entry took the player's input away
  ASSERT_TRUE(Lift(w));
  EXPECT_EQ(s.currentState, State::Idle);
  EXPECT_FALSE(s.IsRingRunning());
  EXPECT_TRUE(s.attachedPistons.empty());
  EXPECT_EQ(FillOf(w), 1.0f);
}

TEST_F(ShooterChargeTest, EachStrikeSquashesTheGraphicAlongTheStrikingPistonsSide) {
  Weapon& w = Arm();
  Transform& graphic = w.GetComponentInChildren<Squisher>()->transform();
  Enter<IBattle>();
  struct Case {
    const char* name;
    Pipe* pipe;
    bool alongY;
  };
  for (const Case& c : {Case{"from the pipe below", below, true}, Case{"from the pipe on the left", left, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<Pipe*> pipes{c.pipe};
    w.UpdateAttachedPipes(1, &pipes);
    float shortest = 1, other = 1;
    for (int i = 0; i < 40; ++i) {
      RunFrames();
      const Vec3 scale = graphic.localScale();
      shortest = std::min(shortest, c.alongY ? scale.y : scale.x);
      other = std::min(other, c.alongY ? scale.x : scale.y);
    }
    EXPECT_NEAR(shortest, 0.8f, 0.02f);
    EXPECT_EQ(other, 1);
    w.UpdateAttachedPipes(0, nullptr);
    RunFrames(10);
  }
}

// A strike under way when its pipe goes still lands; with nothing attached it has
// no strike rate to divide by and must leave the charge alone.
TEST_F(ShooterChargeTest, AStrikeLandingWithNoPipeAttachedChangesNothing) {
  Weapon& w = Arm();
  OwnData(w).attackSpeed = 1;
  Enter<IBattle>();
  Feed(w, 1);
  Shooter& s = *w.shooter;
  RunSeconds(0.25f);  // the first piston is half way up
  s.SetNumberOfAttachedPipes(0, nullptr);
  RunSeconds(0.5f);
  EXPECT_EQ(s.chargeProgress, 0.0f);
  EXPECT_TRUE(s.charging);
  EXPECT_NE(s.currentState, State::Charged);
}

}  // namespace
}  // namespace pg
