// The scripted battle arms an authored board the way landings do: weapons beside a
// weapon pipe on the source are fed, the battle registers them, and they fire on
// the level's first wave with projectiles from the game scene's pool.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/flow/game_controller.h"
#include "game/weapons/shooter_controller.h"
#include "game/weapons/weapon.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

using ScriptedBattleTest = test::SimBattleFixture;

// The meadow board (level 1): the source in the bottom row's middle cell (2)
// leaves upward into cell 7; a weapon pipe there feeds the cells on its sides.
constexpr int kWeaponPipeCell = 7;
constexpr int kLeftWeaponCell = 6;
constexpr int kRightWeaponCell = 8;

TEST_F(ScriptedBattleTest, FedWeaponsAreRegisteredAndShootTheFirstWave) {
  battle->Equip({"Pebble Popper", "Boomber"});
  battle->ChooseLevel(1);
  battle->Place("Pipe_Straight_Bottom-Top_Weapon", kWeaponPipeCell);
  Weapon& pebbles = battle->PlaceWeapon("Pebble Popper", kLeftWeaponCell);
  Weapon& bombs = battle->PlaceWeapon("Boomber", kRightWeaponCell);
  battle->RunGameSeconds(1.5f);  // the liquid runs into the pipe
  EXPECT_TRUE(battle->IsFed(kLeftWeaponCell));
  EXPECT_TRUE(battle->IsFed(kRightWeaponCell));

  battle->StartWave();
  ASSERT_TRUE(battle->InBattle());
  const auto& registered = battle->shooters().weapons;
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_TRUE(
      std::any_of(registered.begin(), registered.end(), [&](auto& w) { return w.get() == &pebbles; }));
  EXPECT_TRUE(std::any_of(registered.begin(), registered.end(), [&](auto& w) { return w.get() == &bombs; }));

  battle->SetTimeScale(6);
  bool shot = false, hurt = false;
  ASSERT_TRUE(battle->RunUntil(
      [&] {
        shot = shot || battle->LiveProjectiles() > 0;
        for (Enemy* e : battle->LivingEnemies()) hurt = hurt || e->GetHealth() < e->GetMaxHealth();
        return shot && hurt;
      },
      60 * 10))
      << "shot " << shot << ", enemy hurt " << hurt;
}

// The armed board clears the first wave; once the flow is back in building setup
// the level's second wave (which brings archers) follows.
TEST_F(ScriptedBattleTest, TheNextWaveFollowsAClearedOne) {
  battle->Equip({"Pebble Popper", "Boomber"});
  battle->ChooseLevel(1);
  battle->Place("Pipe_Straight_Bottom-Top_Weapon", kWeaponPipeCell);
  battle->PlaceWeapon("Pebble Popper", kLeftWeaponCell);
  battle->PlaceWeapon("Boomber", kRightWeaponCell);
  battle->RunGameSeconds(1.5f);
  battle->StartWave();
  battle->SetTimeScale(6);
  ASSERT_TRUE(battle->RunUntil([&] { return battle->game().wavesEnded() == 1; }, 60 * 30))
      << battle->LivingEnemies().size() << " enemies left, wall at " << battle->WallHP();
  EXPECT_EQ(battle->BattlesLost(), 0);

  battle->EndWave();
  battle->StartWave();
  EXPECT_EQ(battle->waves().waveIndex, 1);
  bool archers = false;
  ASSERT_TRUE(battle->RunUntil(
      [&] {
        for (Enemy* e : battle->LivingEnemies()) archers = archers || e->type == EnemyType::Ranged;
        return archers;
      },
      60 * 10));
}

// A later first wave comes through the wave controller's debug start: the meadow's
// last wave brings its boss.
TEST_F(ScriptedBattleTest, ABattleCanStartAtALaterWave) {
  battle->ChooseLevel(1, 3);
  battle->StartWave();
  EXPECT_EQ(battle->waves().waveIndex, 3);
  bool boss = false;
  battle->SetTimeScale(6);
  ASSERT_TRUE(battle->RunUntil(
      [&] {
        for (Enemy* e : battle->LivingEnemies()) boss = boss || Enemy::IsBoss(e->type);
        return boss;
      },
      60 * 10));
}

}  // namespace
}  // namespace pg
