// A battle from authored content with no weapons: the first wave of the cyclopes'
// level (a melee group, then a ranged group) walks down to the wall and attacks it
// on its clips' hit events until the wall falls and the battle is lost, once.
//
// The figures come from the authored data and the game's rules, not from a run:
// - the wall at level L has 500 + 100 L hit points;
// - after a first won battle at wall level L the difficulty's target wall level is
//   L + 2, and every enemy hits for damage + target x damageGrowPerCP, whatever its
//   combat power: the cyclopes' melee (3 + 1 per level) for 3 + (L + 2), their
//   archers (2 + 1 per level) for 2 + (L + 2) per arrow;
// - the wall shows stage min((L + 1) / 10, 2) and all of that stage's chunks fall
//   when it is destroyed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/nav/nav_agent.h"
#include "game/content/enemy_data.h"
#include "game/content/level_data.h"
#include "game/effects/animation_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/melee_attacker.h"
#include "game/enemies/ranged_attacker.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

// Its first wave: nine enemies in two groups of equal weight, a melee group first.
// Half of nine rounds half to even: four melee, and the last group takes the
// other five, archers.
constexpr int kCyclopesLevel = 3;
constexpr int kMeleeCount = 4, kArcherCount = 5;
constexpr int kMeleeDamage = 3, kArcherDamage = 2, kDamagePerLevel = 1;

struct SiegeCase {
  const char* name;
  float timeScale;
  int wallLevel;
  int stage;   // the stage that level shows
  int chunks;  // that stage's chunks
};

class WallSiegeTest : public test::SimBattleFixture, public ::testing::WithParamInterface<SiegeCase> {
 protected:
  // What each enemy did, learnt from its relay: the clip's hit event.
  struct Watched {
    Vec2 spawnedAt;
    bool melee = false;
    int strikes = 0;
  };

  // Starts watching enemies spawned since the last call.
  void WatchNewEnemies() {
    for (const Ref<Enemy>& ref : battle->waves().active()) {
      Enemy* e = ref.TryGet();
      if (!e || watched_.count(e)) continue;
      Watched& w = watched_[e];
      w.spawnedAt = e->transform().position().xy();
      w.melee = e->GetComponent<MeleeAttacker>() != nullptr;
      EXPECT_TRUE(w.melee || e->GetComponent<RangedAttacker>()) << e->gameObject().name();
      AnimationTrigger* relay = e->GetComponentInChildren<AnimationTrigger>(true);
      ASSERT_NE(relay, nullptr) << e->gameObject().name();
      relay->OnTriggered.Subscribe([this, e] { OnStrike(*e); });
    }
  }

  void OnStrike(Enemy& e) {
    Watched& w = watched_[&e];
    ++w.strikes;
    (w.melee ? meleeStrikes_ : arrowsLoosed_)++;
    // It strikes from its place on the wall line, having walked there from the top.
    const Vec2 at = e.transform().position().xy();
    EXPECT_LT((at - e.GetMoveTarget()).Magnitude(), e.stats->range + 0.05f) << e.gameObject().name();
    EXPECT_GT((w.spawnedAt - e.GetMoveTarget()).Magnitude(), e.stats->range + 1) << e.gameObject().name();
    EXPECT_GT(w.spawnedAt.y - at.y, 1.0f) << e.gameObject().name() << " walked down the field";
    EXPECT_NE(e.GetComponent<NavAgent>(), nullptr);
  }

  int meleeStrikes_ = 0;
  int arrowsLoosed_ = 0;
  std::map<Enemy*, Watched> watched_;
};

TEST_P(WallSiegeTest, TheFirstWaveBreaksTheWallAndTheLossIsReportedOnce) {
  const SiegeCase& c = GetParam();
  battle->SetWallLevel(c.wallLevel);
  DifficultyController::Instance()->targetWallLevel = c.wallLevel + 2;
  battle->ChooseLevel(kCyclopesLevel);
  ASSERT_EQ(battle->level()->EnemyRace(), EnemyRace::Cyclopes);

  const int maxHP = 500 + 100 * c.wallLevel;
  const int meleeHit = kMeleeDamage + (c.wallLevel + 2) * kDamagePerLevel;
  const int arrowHit = kArcherDamage + (c.wallLevel + 2) * kDamagePerLevel;
  ASSERT_EQ(battle->WallHP(), maxHP);
  ASSERT_EQ(battle->WallStage(), c.stage);
  battle->RunGameSeconds(1);  // the chunks' pop-up
  ASSERT_EQ(battle->StandingChunks(), c.chunks);

  battle->StartWave();
  battle->SetTimeScale(c.timeScale);
  const int frameLimit = static_cast<int>(240 * 60 / c.timeScale);
  int frames = 0;
  int dealtBeforeLastFrame = 0;
  for (; frames < frameLimit && !battle->wallHealth().Dead(); ++frames) {
    dealtBeforeLastFrame = meleeStrikes_ * meleeHit + (arrowsLoosed_ - battle->EnemyArrowsInFlight()) * arrowHit;
    battle->RunFrames();
    WatchNewEnemies();
    if (battle->wallHealth().Dead()) break;
    // Every strike so far is in the hit points: melee at once, arrows as they land.
    const int arrowsLanded = arrowsLoosed_ - battle->EnemyArrowsInFlight();
    ASSERT_EQ(battle->WallHP(), maxHP - meleeStrikes_ * meleeHit - arrowsLanded * arrowHit)
        << meleeStrikes_ << " strikes, " << arrowsLanded << " arrows";
    ASSERT_EQ(battle->StandingChunks(), c.chunks) << "standing until it falls";
    ASSERT_EQ(battle->BattlesLost(), 0);
  }
  ASSERT_TRUE(battle->wallHealth().Dead())
      << "after " << frames << " frames the wall has " << battle->WallHP() << " hit points";
  EXPECT_EQ(battle->WallHP(), 0);
  // The killing frame took the last hit points: the hits before it left some. At
  // a high speed several enemies strike in that frame, after the wall is down too.
  const int landed = arrowsLoosed_ - battle->EnemyArrowsInFlight();
  EXPECT_GE(meleeStrikes_ * meleeHit + landed * arrowHit, maxHP);
  EXPECT_LT(dealtBeforeLastFrame, maxHP);
  EXPECT_EQ(battle->BattlesLost(), 1);

  // The whole wave took part, each enemy striking.
  int melee = 0, archers = 0;
  for (const auto& [enemy, w] : watched_) {
    (w.melee ? melee : archers)++;
    EXPECT_GT(w.strikes, 0) << enemy->gameObject().name();
  }
  EXPECT_EQ(melee, kMeleeCount);
  EXPECT_EQ(archers, kArcherCount);

  // The stage's chunks fall; the enemies stop; arrows still in the air miss. An
  // attack clip already under way may still reach its hit event in the next frame.
  battle->RunFrames();
  const int strikesAtFall = meleeStrikes_ + arrowsLoosed_;
  battle->RunGameSeconds(3);
  EXPECT_EQ(battle->StandingChunks(), 0);
  EXPECT_EQ(meleeStrikes_ + arrowsLoosed_, strikesAtFall) << "no attack after the fall";
  EXPECT_EQ(battle->EnemyArrowsInFlight(), 0);
  EXPECT_EQ(battle->WallHP(), 0);
  EXPECT_EQ(battle->BattlesLost(), 1) << "reported once";
  EXPECT_EQ(battle->BattlesWon(), 0);
  // The loss ends the battle: game over removes the wave.
  EXPECT_TRUE(battle->InGameOver());
  EXPECT_TRUE(battle->LivingEnemies().empty());
}

INSTANTIATE_TEST_SUITE_P(Sieges, WallSiegeTest,
                         ::testing::Values(SiegeCase{"FirstWallAtSpeed6", 6, 0, 0, 6},
                                           SiegeCase{"FirstWallAtSpeed1", 1, 0, 0, 6},
                                           SiegeCase{"StoneWallAtSpeed6", 6, 9, 1, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pg
