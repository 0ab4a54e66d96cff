// The laser's beam against real enemies in the battle state: it glides onto its
// target, locks on, deals its timed ticks while it lasts, moves on when the target
// dies and retracts into the muzzle at its end.
#include "game/weapons/laser_shooter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/enemies/battle_fixture.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/progression/rarity_controller.h"
#include "game/weapons/shooter_controller.h"
#include "game/weapons/weapon.h"

namespace pg::test {
namespace {

constexpr int kTickDamage = 7;
constexpr float kStep = Time::kFixedDeltaTime;

struct Spot {
  Vec2 pos;
  int maxHP = 100000;
};

struct Hit {
  Enemy* enemy;
  float at;  // game time of the physics step that dealt it
};

class LaserTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    GameObject& looks = scene.CreateObject("Looks");
    rarities = &looks.AddComponent<RarityController>();
    rarities->rarities = Content().rarities();
    rarities->Init();
    ArmLaser();
    game->gameFlowStateMachine()->SetState<IBattle>();
  }

  void ArmLaser() {
    const WeaponTemplate* t = prefabs->GetWeaponById("Sizzle Beam");
    ASSERT_NE(t, nullptr);
    GameObject& copy = scene.Instantiate(*t->object);
    weapon = copy.GetComponent<Weapon>();
    laser = copy.GetComponent<LaserShooter>();
    ASSERT_NE(laser, nullptr);
    weapon->Init();
    RunFrames();  // awake, beam parts found
  }

  // The weapon takes part in the wave: the controller aims it and asks it to fire.
  void Register() {
    GameObject& root = scene.CreateObject("ShooterController");
    shooters = &root.AddComponent<ShooterController>();
    shooters->Init();
    shooters->AddShooter(weapon);
  }
  float AimAngle() const {
    const float z = laser->weaponRect->transform().localRotation().ZAngle();
    return z > 180 ? z - 360 : z;
  }

  // The enemies of one wave, spawned through the waves and then placed, each with
  // its own hit points; all walk at `moveSpeed`.
  std::vector<Enemy*> Field(const std::vector<Spot>& spots, float moveSpeed = 0) {
    UseTemplates({&EnemyTemplate(EnemyType::Melee, Stats(100, 0, moveSpeed))});
    const LevelDataSO& level =
        Level({{&Archetype({Group({{EnemyType::Melee, 1}})}), static_cast<int>(spots.size())}});
    StartWave(level);
    std::vector<Enemy*> enemies;
    for (size_t i = 0; i < spots.size(); ++i) {
      Enemy& e = Living(i);
      e.transform().SetPosition({spots[i].pos, 0});
      e.health()->Init(spots[i].maxHP);
      e.IsTargetable = true;
      enemies.push_back(&e);
      watch_.emplace_back(e.health()->OnDamaged, [this, &e](float) { hits.push_back({&e, Now()}); });
    }
    return enemies;
  }

  void Fire(Enemy& target) {
    laser->Fire(&target);
    laser->damage = kTickDamage;
  }
  bool BeamOver() const { return !laser->laserFiring && !laser->isRetracting(); }
  // Frames until the beam has retracted (at most `limit` seconds); the game time
  // of the physics step that locked on, or -1.
  float RunBeam(float limit = 6) {
    float lockedAt = -1;
    for (int i = 0; i < static_cast<int>(limit * 60) && !BeamOver(); ++i) {
      const bool wasLocked = laser->lockedOnTarget;
      RunFrames();
      // At scale 1 a frame runs one physics step at most.
      if (!wasLocked && laser->lockedOnTarget && lockedAt < 0) lockedAt = engine.time().fixedTime();
    }
    return lockedAt;
  }
  int HitsOn(const Enemy* e) const {
    int n = 0;
    for (const Hit& h : hits) n += h.enemy == e;
    return n;
  }
  Vec3 Muzzle() const { return laser->muzzleTransform->transform().position(); }
  LineRenderer& Line() const { return *laser->laserLine->GetComponent<LineRenderer>(); }
  Vec3 BeamEnd() const { return Line().positions.at(1); }
  static float Gap(Vec3 a, const Enemy* e) { return (a - e->transform().position()).Magnitude(); }

  RarityController* rarities = nullptr;
  Weapon* weapon = nullptr;
  LaserShooter* laser = nullptr;
  ShooterController* shooters = nullptr;
  std::vector<Hit> hits;

 private:
  std::deque<ScopedSubscription> watch_;
};

// A target within lock-on distance of the muzzle: the beam locks on in its
// first physics step, so every tick the timer owes lands inside the beam.
struct TickCase {
  const char* name;
  float totalTimeFiring;
  float damageEveryXSeconds;
  std::vector<float> ticksAfterLockOn;  // s
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class LaserTickTest : public LaserTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(LaserTickTest, DealsItsTicksAfterLockingOn) {
  const TickCase& c = GetParam();
  laser->totalTimeFiring = c.totalTimeFiring;
  laser->damageEveryXSeconds = c.damageEveryXSeconds;
  Enemy* target = Field({{Muzzle().xy() + Vec2{0, 0.1f}}})[0];
  Fire(*target);
  const float lockedAt = RunBeam();
  ASSERT_GE(lockedAt, 0) << "never locked on";

  ASSERT_EQ(hits.size(), c.ticksAfterLockOn.size());
  for (size_t i = 0; i < hits.size(); ++i)
    EXPECT_NEAR(hits[i].at - lockedAt, c.ticksAfterLockOn[i], 1e-4f) << i;
  EXPECT_EQ(target->GetHealth(), 100000 - kTickDamage * static_cast<int>(c.ticksAfterLockOn.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Timings, LaserTickTest,
    ::testing::Values(TickCase{"HalfSecondTicksOverTwoSeconds", 2, 0.5f, {0.5f, 1.0f, 1.5f}},
                      TickCase{"IntervalThatDoesNotDivideTheBeam", 2, 0.7f, {0.7f, 1.4f}},
                      TickCase{"ShortBeam", 1, 0.3f, {0.3f, 0.6f, 0.9f}},
                      // The single tick would come after the beam has gone.
                      TickCase{"DefaultsDealNothing", 2, 5, {}},
                      TickCase{
                          "ShippedTiming", 2, 0.2f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaserTickCountTest, LoopsOnceLessThanTheIntervalsInTheBeam) {
  EXPECT_EQ(LaserShooter::DamageTickCount(2, 0.5f), 3);
  EXPECT_EQ(LaserShooter::DamageTickCount(2, 5), 1);
  EXPECT_EQ(LaserShooter::DamageTickCount(2, 0.7f), 2);
}

// The shipped timing burns a target at a typical distance for all of the beam
// after its glide: a tick every interval from lock-on to the beam's end.
TEST_F(LaserTest, ShippedLaserBurnsForTheRestOfItsBeamAfterTheGlide) {
  const LaserShooter& shipped = *prefabs->GetWeaponById("Sizzle Beam")->object->GetComponent<LaserShooter>();
  ASSERT_EQ(laser->totalTimeFiring, shipped.totalTimeFiring);
  Enemy* target = Field({{{0, 5}}})[0];
  Fire(*target);
  const float firedAt = Now();
  const float lockedAt = RunBeam();
  ASSERT_GE(lockedAt, 0);
  const float glide = lockedAt - firedAt;
  EXPECT_LT(glide, 0.6f);
  const int due =
      std::min(LaserShooter::DamageTickCount(shipped.totalTimeFiring, shipped.damageEveryXSeconds),
               static_cast<int>((shipped.totalTimeFiring - glide) / shipped.damageEveryXSeconds));
  EXPECT_GE(due, 10);
  EXPECT_NEAR(HitsOn(target), due, 1);
}

TEST_F(LaserTest, SweepsOntoItsTargetAndTicksOnlyOnceThere) {
  Enemy* target = Field({{{1, 5}}})[0];
  Fire(*target);
  EXPECT_TRUE(Line().enabled());
  EXPECT_TRUE(laser->laserHitEffect->activeSelf());
  EXPECT_TRUE(laser->laserFlashEffect->activeSelf());
  float gap = Gap(BeamEnd(), target);
  EXPECT_EQ(BeamEnd(), Muzzle()) << "the beam starts in the muzzle";
  while (!laser->lockedOnTarget) {
    RunFrames();
    ASSERT_LE(Gap(BeamEnd(), target), gap) << "the end glides toward the target";
    gap = Gap(BeamEnd(), target);
    ASSERT_TRUE(hits.empty()) << "no tick before lock-on";
    ASSERT_TRUE(laser->laserFiring) << "locked on too late";
  }
  EXPECT_LE(gap * gap, LaserShooter::kLockOnSqrDistance);
  EXPECT_EQ(Line().positions[0], Muzzle());
  EXPECT_EQ(laser->laserHitEffect->transform().position(), BeamEnd());
  const float lockedAt = engine.time().fixedTime();
  RunBeam();
  ASSERT_FALSE(hits.empty());
  EXPECT_NEAR(hits.front().at - lockedAt, laser->damageEveryXSeconds, kStep);
}

// The smoothed end trails a walker by its speed times the smoothing time, which
// for the fastest walkers is more than the lock-on distance; coming down at the
// weapon, though, the walker meets the rising end and the beam locks on.
TEST_F(LaserTest, LocksOntoTheFastestWalker) {
  float fastest = 0;
  for (const auto* data : Content().All<EnemyDataSO>()) fastest = std::max(fastest, data->moveSpeed);
  Enemy* target = Field({{{0, 9}}}, fastest)[0];
  while (target->GetComponent<NavAgent>()->isStopped()) RunFrames();  // the jump-in
  target->transform().SetPosition({0, 9, 0});
  RunFrames(10);
  const Vec3 from = target->transform().position();
  Fire(*target);
  RunFrames(30);
  ASSERT_NEAR((target->transform().position() - from).Magnitude(), fastest * 0.5f, 0.05f) << "walking";
  RunBeam();
  EXPECT_GT(HitsOn(target), 0);
}

TEST_F(LaserTest, TargetDyingBeforeLockOnSendsTheBeamToTheNextWhichTicksOnArrival) {
  const std::vector<Enemy*> e = Field({{{-2, 6}, 500}, {{2, 6}, 900}});
  Fire(*e[0]);
  RunFrames(3);
  ASSERT_FALSE(laser->lockedOnTarget);
  Kill(*e[0]);
  hits.clear();
  const float lockedAt = RunBeam();
  EXPECT_EQ(laser->targetEnemy.TryGet(), e[1]);
  ASSERT_GE(lockedAt, 0);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(HitsOn(e[0]), 0);
  EXPECT_NEAR(hits.front().at - lockedAt, laser->damageEveryXSeconds, 1e-4f)
      << "first tick one interval after arrival";
}

TEST_F(LaserTest, TargetKilledByATickHandsTheBeamToTheNext) {
  const std::vector<Enemy*> e = Field({{{0, 4}, 2 * kTickDamage}, {{3, 5}, 100000}});
  Fire(*e[0]);
  while (!e[0]->dead && !BeamOver()) RunFrames();
  ASSERT_TRUE(e[0]->dead);
  EXPECT_EQ(HitsOn(e[0]), 2);
  EXPECT_EQ(laser->targetEnemy.TryGet(), e[1]);
  EXPECT_FALSE(laser->lockedOnTarget) << "glides to the new target";
  while (!laser->lockedOnTarget && laser->laserFiring) RunFrames();
  EXPECT_TRUE(laser->lockedOnTarget);
  RunBeam();
  EXPECT_GT(HitsOn(e[1]), 0);
}

TEST_F(LaserTest, TargetDyingWithNoneLeftRetractsTheBeamAndChargesAgain) {
  Enemy* target = Field({{{0, 4}}})[0];
  Fire(*target);
  RunFrames(20);
  Kill(*target);
  RunFrames(2);
  EXPECT_FALSE(laser->laserFiring);
  EXPECT_TRUE(laser->isRetracting());
  EXPECT_TRUE(Line().enabled()) << "shrinking, still drawn";
  const float before = (BeamEnd() - Muzzle()).Magnitude();
  RunFrames(5);
  EXPECT_LT((BeamEnd() - Muzzle()).Magnitude(), before);
  EXPECT_EQ(laser->currentState, Shooter::State::Firing);
  RunFrames(15);  // the 0.25 s retract is over
  EXPECT_FALSE(laser->isRetracting());
  EXPECT_FALSE(Line().enabled());
  EXPECT_FALSE(laser->laserHitEffect->activeSelf());
  EXPECT_FALSE(laser->laserFlashEffect->activeSelf());
  EXPECT_EQ(laser->currentState, Shooter::State::Charging);
  EXPECT_EQ(laser->chargeProgress, 0);
}

// Stopping every shooter at a wave's end only resets the charge; the beam that
// is out vanishes at once when the battle state is left.
TEST_F(LaserTest, LeavingTheBattleHidesTheBeamAtOnce) {
  Enemy* target = Field({{{0, 4}}})[0];
  Fire(*target);
  RunFrames(40);
  ASSERT_TRUE(laser->lockedOnTarget);
  laser->StopFiring();
  EXPECT_TRUE(laser->laserFiring);
  EXPECT_EQ(laser->currentState, Shooter::State::Charging);
  game->gameFlowStateMachine()->SetState<IBuildingSetup>();
  RunFrames(2);
  EXPECT_FALSE(laser->laserFiring);
  EXPECT_FALSE(laser->isRetracting()) << "no retract outside the battle";
  EXPECT_FALSE(Line().enabled());
  EXPECT_FALSE(laser->laserHitEffect->activeSelf());
  EXPECT_FALSE(laser->laserFlashEffect->activeSelf());
}

// The beam runs in physics steps: a faster clock runs more steps per frame, not
// longer ones, so ticks land alike.
TEST_F(LaserTest, TimeScaleSixDealsTheSameTicksAsOne) {
  const std::vector<Vec2> spots{{0, 1.45f}, {1.5f, 3.5f}, {-3, 6}};
  std::vector<Spot> field;
  for (Vec2 p : spots) field.push_back({p});
  const std::vector<Enemy*> enemies = Field(field);
  for (Enemy* target : enemies) {
    int ticks[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
      engine.time().SetTimeScale(run == 0 ? 1.0f : 6.0f);
      while (laser->currentState == Shooter::State::Firing) RunFrames();  // earlier beam gone
      hits.clear();
      Fire(*target);
      for (int i = 0; i < 600 && !BeamOver(); ++i) RunFrames();
      ASSERT_TRUE(BeamOver());
      ticks[run] = HitsOn(target);
    }
    EXPECT_GT(ticks[0], 0);
    EXPECT_EQ(ticks[1], ticks[0]) << "target at " << target->transform().position().x << ", "
                                  << target->transform().position().y;
  }
  engine.time().SetTimeScale(1);
}

// The whole shot: the controller fires the charged laser at the strongest enemy
// in range; the beam takes the rarity's colours and each tick deals the weapon's
// damage for its card level and stack.
struct ArmedCase {
  const char* name;
  int cardLevel;
  int merges;  // equal weapons stacked on
  Rarity rarity;
  int tickDamage;
};

void PrintTo(const ArmedCase& c, std::ostream* os) { *os << c.name; }

class LaserArmedTest : public LaserTest, public ::testing::WithParamInterface<ArmedCase> {};

TEST_P(LaserArmedTest, FiresAtTheStrongestInItsRulesColoursAndDamage) {
  const ArmedCase& c = GetParam();
  scene.Destroy(weapon->gameObject());
  cards->UpdateWeaponCardData("Sizzle Beam", c.cardLevel, 0, 0);
  ArmLaser();
  for (int i = 0; i < c.merges; ++i) weapon->AddStackedWeapon(weapon->totalStackedWeapons);
  ASSERT_EQ(weapon->rarity, c.rarity);
  Register();
  const std::vector<Enemy*> e =
      Field({{{-1, 3}, 800}, {{2, 5}, 9000}, {{0, 20}, 90000}});  // the last out of range
  laser->currentState = Shooter::State::Charged;
  RunFrames();
  ASSERT_TRUE(laser->laserFiring);
  EXPECT_EQ(laser->targetEnemy.TryGet(), e[1]);

  const RarityController::LaserColors colors = rarities->GetLaserColor(c.rarity);
  const std::vector<GradientKey>& keys = Line().colorGradient;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 0);
  EXPECT_EQ(keys[0].color, colors.muzzle.WithAlpha(1)) << "the authored alpha stays";
  EXPECT_EQ(keys[1].time, 1);
  EXPECT_EQ(keys[1].color, colors.end.WithAlpha(0xe0 / 255.0f));
  EXPECT_EQ(laser->magicHitPS->GetComponent<ParticleSystem>()->startColor, colors.muzzle);

  RunBeam();
  ASSERT_GT(HitsOn(e[1]), 0);
  EXPECT_EQ(laser->damage, c.tickDamage);
  EXPECT_EQ(e[1]->GetHealth(), 9000 - c.tickDamage * HitsOn(e[1]));
  EXPECT_EQ(HitsOn(e[0]) + HitsOn(e[2]), 0);
}

INSTANTIATE_TEST_SUITE_P(Weapons, LaserArmedTest,
                         ::testing::Values(ArmedCase{"FirstCardLevel", 1, 0, Rarity::Common, 9},
                                           ArmedCase{"LevelThreeMergedTwice", 3, 2, Rarity::Rare, 52}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaserTest, RecolouringKeepsTheAuthoredAlphaCurve) {
  Line().colorGradient = {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 0.25f}}, {1, {0, 0, 1, 0.5f}}};
  weapon->rarity = Rarity::Epic;
  Fire(*Field({{{0, 4}}})[0]);
  const RarityController::LaserColors colors = rarities->GetLaserColor(Rarity::Epic);
  const Color middle = Line().ColorAt(0.5f);
  const Color halfway = Color::Lerp(colors.muzzle, colors.end, 0.5f);
  EXPECT_FLOAT_EQ(middle.r, halfway.r);
  EXPECT_FLOAT_EQ(middle.g, halfway.g);
  EXPECT_FLOAT_EQ(middle.b, halfway.b);
  EXPECT_FLOAT_EQ(middle.a, 0.25f);
  EXPECT_FLOAT_EQ(Line().ColorAt(0.75f).a, 0.375f);
}

// Between and during beams the laser aims at its beam's own target, which may
// not be the one a fresh query would choose.
TEST_F(LaserTest, AimsAtItsBeamsTargetNotAFreshQuery) {
  Register();
  const std::vector<Enemy*> e = Field({{{-3, 4}, 800}, {{3, 4}, 9000}});
  laser->currentState = Shooter::State::Charging;  // fed, not yet full
  Fire(*e[0]);
  RunFrames(60);
  EXPECT_GT(AimAngle(), 20) << "turned left toward the beam's target";
}

struct RuleCase {
  const char* name;
  TargetSelectionType rule;
  bool fires;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class LaserRuleTest : public LaserTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LaserRuleTest, NeverTurns) {
  laser->targetSelectionType = GetParam().rule;
  Register();
  Field({{{-3, 4}}, {{-2, 5}}});
  laser->currentState = Shooter::State::Charged;
  bool fired = false;
  for (int i = 0; i < 90; ++i) {
    RunFrames();
    fired = fired || laser->laserFiring;
    ASSERT_EQ(AimAngle(), 0) << "frame " << i;
  }
  EXPECT_EQ(fired, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Rules, LaserRuleTest,
                         ::testing::Values(RuleCase{"RandomFiresWithoutTurning", TargetSelectionType::RANDOM,
                                                    true},
                                           RuleCase{"NoneNeverFires", TargetSelectionType::NONE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DestroyCase {
  const char* name;
  bool duringRetract;
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }

class LaserDestroyedTest : public LaserTest, public ::testing::WithParamInterface<DestroyCase> {};

// The board is cleared after a battle: a beam or retract under way ends with the
// weapon and touches nothing more.
TEST_P(LaserDestroyedTest, EndsWithTheWeapon) {
  Enemy* target = Field({{{0, 3}}})[0];
  Fire(*target);
  while (!hits.size()) RunFrames();
  if (GetParam().duringRetract) {
    while (laser->laserFiring) RunFrames();
    ASSERT_TRUE(laser->isRetracting());
  }
  const size_t before = hits.size();
  scene.Destroy(weapon->gameObject());
  RunSeconds(3);
  EXPECT_EQ(hits.size(), before);
}

INSTANTIATE_TEST_SUITE_P(Moments, LaserDestroyedTest,
                         ::testing::Values(DestroyCase{"MidBeam", false}, DestroyCase{"MidRetract", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pg::test
