// Targeting, aiming and firing against real enemies of a wave: the shooter asks
// from its own position within its range by its own rule, fires in the first
// battle frame that finds a target, and turns back once the target is lost.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>
#include <vector>

#include "game/content/building_data.h"
#include "game/enemies/battle_fixture.h"
#include "game/flow/battle_state.h"
#include "game/weapons/shooter_controller.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

using State = Shooter::State;
using test::Group;

// A kind that records the enemy of every shot and ends its cycle at once.
class TargetRecordingShooter final : public ComponentOf<TargetRecordingShooter, Shooter> {
 public:
  std::vector<Enemy*> shots;
  std::vector<int> damages;
  void Fire(Enemy* enemy) override {
    Shooter::Fire(enemy);
    shots.push_back(enemy);
    damages.push_back(damage);
    OnFireComplete();
  }
};

class ShooterTargetingTest : public test::BattleFixture {
 protected:
  static constexpr Vec2 kWeaponAt{20, 0};  // away from the origin, so the origin is no stand-in

  void SetUp() override {
    BattleFixture::SetUp();
    GameObject& root = scene.CreateObject("ShooterController");
    shooters = &root.AddComponent<ShooterController>();
    shooters->Init();
    game->gameFlowStateMachine()->SetState<IBattle>();
  }

  // A bare weapon with a turning part, its data's range `rangeSqr` (a squared
  // distance), standing at kWeaponAt and registered for the wave.
  TargetRecordingShooter& Weapon(TargetSelectionType rule, float rangeSqr = 100) {
    GameObject& g = scene.CreateObject("Weapon");
    g.transform().SetPosition({kWeaponAt, 0});
    pg::Weapon& w = g.AddComponent<pg::Weapon>();
    WeaponDataSO& data = data_.emplace_back(
        *prefabs->GetWeaponById("Pebble Popper")->object->GetComponent<pg::Weapon>()->WeaponData());
    data.attackRange = rangeSqr;
    w.buildingData = &data;
    auto& s = g.AddComponent<TargetRecordingShooter>();
    s.targetSelectionType = rule;
    s.weaponRect = &scene.CreateObject("Turret", &g);
    w.Init();
    s.currentState = State::Charging;  // fed
    shooters->AddShooter(&w);
    return s;
  }

  // Living enemies of one wave, placed relative to the weapon, all targetable.
  std::vector<Enemy*> Field(const std::vector<std::pair<Vec2, int>>& spots) {
    GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(100));
    UseTemplates({&t});
    // A second wave keeps the battle going once the field is cleared.
    const WaveArchetypeSO& a = Archetype({Group({{EnemyType::Melee, 1}})});
    StartWave(Level({{&a, static_cast<int>(spots.size())}, {&a, 1}}));
    std::vector<Enemy*> enemies;
    for (size_t i = 0; i < spots.size(); ++i) {
      Enemy& e = Living(i);
      e.transform().SetPosition({kWeaponAt + spots[i].first, 0});
      e.health()->Init(spots[i].second);
      e.IsTargetable = true;
      enemies.push_back(&e);
    }
    return enemies;
  }

  static float AimAngle(const Shooter& s) {
    float z = s.weaponRect->transform().localRotation().ZAngle();
    return z > 180 ? z - 360 : z;
  }

  ShooterController* shooters = nullptr;

 private:
  std::deque<WeaponDataSO> data_;
};

TEST_F(ShooterTargetingTest, EachRuleChoosesFromTheWeaponsOwnPositionWithinItsSquaredRange) {
  // Offsets from the weapon and maximum hit points: the lowest is out of a
  // 5-unit range (25 squared), the strongest in range is the second.
  const std::vector<Enemy*> e = Field({{{0, 6}, 100}, {{3, 3}, 400}, {{-1, 1}, 200}, {{0, -7}, 900}});
  struct Case {
    TargetSelectionType rule;
    std::set<Enemy*> expected;
  };
  const Case cases[] = {{TargetSelectionType::CLOSEST, {e[2]}},
                        {TargetSelectionType::CLOSEST_MAXHEALTH, {e[1]}},
                        {TargetSelectionType::RANDOM, {e[0], e[1], e[2], e[3]}},
                        {TargetSelectionType::NONE, {nullptr}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.rule));
    TargetRecordingShooter& s = Weapon(c.rule, 25);
    std::set<Enemy*> chosen;
    for (int i = 0; i < (c.rule == TargetSelectionType::RANDOM ? 200 : 1); ++i)
      chosen.insert(s.GetTargetEnemy());
    EXPECT_EQ(chosen, c.expected);
  }
}

TEST_F(ShooterTargetingTest, AChargedWeaponWaitsUntilAnEnemyComesInRangeAndFiresThatFrame) {
  const std::vector<Enemy*> e = Field({{{0, 12}, 100}});
  TargetRecordingShooter& s = Weapon(TargetSelectionType::CLOSEST);
  TargetRecordingShooter& never = Weapon(TargetSelectionType::NONE);
  s.currentState = never.currentState = State::Charged;
  RunFrames(30);
  EXPECT_TRUE(s.shots.empty());
  EXPECT_EQ(s.currentState, State::Charged);

  e[0]->transform().SetPosition({kWeaponAt + Vec2{0, 9}, 0});
  RunFrames();
  ASSERT_EQ(s.shots, std::vector<Enemy*>{e[0]});
  EXPECT_EQ(s.damages, std::vector<int>{s.weapon->GetDamage()});
  EXPECT_EQ(s.currentState, State::Charging) << "the shot cycle ended and charging starts again";
  EXPECT_TRUE(never.shots.empty());
  EXPECT_EQ(never.currentState, State::Charged);
  ASSERT_FALSE(sounds->played().empty());
  EXPECT_EQ(sounds->played().back().name, "sfx_shoot");
  EXPECT_FLOAT_EQ(sounds->played().back().volume, 0.5f);
  EXPECT_FLOAT_EQ(sounds->played().back().pitch, 1.4f);
}

TEST_F(ShooterTargetingTest, AimHoldsASecondAfterTheTargetIsLostThenTurnsSmoothlyBack) {
  const std::vector<Enemy*> e = Field({{{3, 3}, 100}});
  TargetRecordingShooter& s = Weapon(TargetSelectionType::CLOSEST);
  TargetRecordingShooter& random = Weapon(TargetSelectionType::RANDOM);
  RunSeconds(1.5f);
  // The turret's up axis points at the enemy up and to the right: -45 degrees.
  EXPECT_NEAR(AimAngle(s), -45, 0.5f);
  EXPECT_NEAR(AimAngle(random), 0, 1e-4f) << "RANDOM shooters never turn";

  Kill(*e[0]);
  RunSeconds(0.9f);
  EXPECT_NEAR(AimAngle(s), -45, 0.5f) << "holding the aim";
  RunSeconds(0.2f);
  const float turning = AimAngle(s);
  EXPECT_GT(turning, -45 + 1) << "turning back";
  EXPECT_LT(turning, -1) << "smoothly, not at once";
  RunSeconds(1.5f);
  EXPECT_NEAR(AimAngle(s), 0, 0.5f);
}

TEST_F(ShooterTargetingTest, AnIdleWeaponDoesNotFollowAnEnemy) {
  Field({{{-3, 3}, 100}});
  TargetRecordingShooter& s = Weapon(TargetSelectionType::CLOSEST);
  s.SwitchIdleState();
  RunSeconds(1.5f);
  EXPECT_NEAR(AimAngle(s), 0, 1e-4f);
  EXPECT_TRUE(s.shots.empty());
}

// The controller stands in for the armed board the waves ask once it is set up.
TEST_F(ShooterTargetingTest, ClearingAWaveStopsTheRegisteredShooters) {
  GameObject& t = EnemyTemplate(EnemyType::Melee, Stats(100));
  UseTemplates({&t});
  WaveArchetypeSO& wave = Archetype({Group({{EnemyType::Melee, 1}})});
  StartWave(Level({{&wave, 1}, {&wave, 1}}));
  TargetRecordingShooter& s = Weapon(TargetSelectionType::NONE);
  s.currentState = State::Charged;
  Kill(Living(0));
  RunSeconds(2);
  EXPECT_EQ(s.currentState, State::Charging);
  EXPECT_EQ(armed.stops, 0) << "the fixture's own stand-in is replaced";
}

}  // namespace
}  // namespace pg
