// The game scene's wave controller with its scene values, spawning a first wave
// of a level from the authored content: the templates' reader and stats binding
// as the registry builds them.
#include <gtest/gtest.h>

#include <memory>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "engine/content/prefab_factory.h"
#include "engine/nav/nav_agent.h"
#include "game/content/content_loader.h"
#include "game/content/enemy_data.h"
#include "game/content/level_data.h"
#include "game/content/prefab_holder.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/scene/game_components.h"
#include "game/scene/game_scene.h"

namespace pg::test {
namespace {

using BattleFieldSceneTest = SceneFixture;

TEST_F(BattleFieldSceneTest, TheGameScenesWavesSpawnAuthoredEnemiesOnTheirLine) {
  BuildGameScene(scene, &testing::GameContent());
  // Frames run before the controller is looked up, so the newly built scene has had its start-up.
  RunFrames();
  EnemyWaveController* waves = EnemyWaveController::Instance();
  ASSERT_NE(waves, nullptr);
  EXPECT_EQ(waves->startWaveIndex, -1) << "normal play";
  ASSERT_TRUE(waves->spawnRoot && waves->YSpawnTransform && waves->enemyBecomeTargetable);
  const float spawnY = waves->YSpawnTransform->transform().position().y;
  EXPECT_GT(spawnY, waves->enemyBecomeTargetable->transform().position().y) << "enemies enter above the line";

  ASSERT_FALSE(testing::GameContent().levels().empty());
  waves->Setup(testing::GameContent().levels().front());
  waves->StartSpawning();
  // Stops at the first living enemy and gives up after 360 rounds, so a wave that never spawns
  // fails at the next assertion and doesn't hang the test.
  for (int i = 0; i < 60 * 6 && waves->active().empty(); ++i) RunFrames();
  ASSERT_FALSE(waves->active().empty());
  for (const Ref<Enemy>& ref : waves->active()) {
    const Enemy& e = *ref;
    ASSERT_NE(e.stats, nullptr) << e.gameObject().name() << " has its authored stats";
    // Compared with at least, not equal: the authored health is a base that can grow with the
    // enemy's level of power.
    EXPECT_GE(e.GetMaxHealth(), e.stats->health);
    EXPECT_EQ(e.gameObject().parent(), waves->spawnRoot.get());
    EXPECT_NE(e.GetComponent<NavAgent>(), nullptr);
    EXPECT_NE(e.AimPoint().y, e.transform().position().y) << "aim point is the template's Target child";
    // Bosses are left out because they have a spawn line of their own.
    if (!Enemy::IsBoss(e.type)) EXPECT_NEAR(e.transform().position().y, spawnY, 1e-3f);
  }
}

// The enemy reader refuses what no enemy can use, naming the file and field.
TEST_F(BattleFieldSceneTest, TheEnemyReaderNamesAFieldItRefuses) {
  const PrefabRecord* record = nullptr;
  for (const PrefabRecord* r : testing::GameContent().prefabRecords())
    if (r->file.find("enemies/humans/humans_melee.json") != std::string::npos) record = r;
  ASSERT_NE(record, nullptr);
  // The edit is made on a copy. The loaded content is shared, and the untouched record is built
  // again at the end.
  PrefabRecord bad = *record;
  // A negative push is the only change, so a refusal can come from nothing else in the record.
  for (PrefabComponent& c : bad.root.components)
    if (c.type == "Enemy") c.fields["knockBackForce"] = -1;
  try {
    BuildTemplate(scene, bad, GameComponents());
    // Reached only when the build doesn't throw. Without it, accepting the bad value would let the
    // test go on unnoticed.
    ADD_FAILURE() << "a negative push was accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("knockBackForce"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("humans_melee.json"), std::string::npos) << e.what();
  }
  // The unedited record must still build in the same scene after the failed attempt, with its
  // race, type and target reference read from the file.
  GameObject& good = BuildTemplate(scene, *record, GameComponents());
  const Enemy* e = good.GetComponent<Enemy>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->race, EnemyRace::Humans);
  EXPECT_EQ(e->type, EnemyType::Melee);
  EXPECT_TRUE(e->target);
}

}  // namespace
}  // namespace pg::test
