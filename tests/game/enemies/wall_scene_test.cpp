// The wall and the enemy-arrow pool as the game scene places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/scene_fixture.h"
#include "engine/anim/animator_system.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/scene/game_scene.h"

namespace pg {
namespace {

// Builds the complete game scene and checks the values placed in it rather than behaviour: the
// wall's stages and enemy line, the arrow kinds in the pool, and the operations registered for
// animation clips. Each test calls BuildGameScene and runs one frame before it looks up a
// controller or service. The controllers are then reached through their static Instance, not
// through fixture members.
class WallSceneTest : public test::SceneFixture {
 protected:
  ScopedLogCapture quiet;
};

TEST_F(WallSceneTest, TheWallStandsAcrossTheFieldWithSturdierStagesAndTheEnemyLineOnTop) {
  BuildGameScene(scene);
  RunFrames();
  WallController* wall = WallController::Instance();
  ASSERT_NE(wall, nullptr);
  // Matches level 0, the wall of a game without upgrades.
  EXPECT_EQ(wall->Health()->currentHP, 500);
  ASSERT_TRUE(wall->wallTargetTransform);
  const float enemyLine = wall->wallTargetTransform->transform().position().y;
  ASSERT_GE(wall->wallLevels.size(), 3u);

  EXPECT_TRUE(wall->wallUpgradePS);
  std::set<std::string> looks;
  size_t previousChunks = 0;
  for (auto& stage : wall->wallLevels) {
    SCOPED_TRACE(stage->name());
    EXPECT_GT(enemyLine, stage->transform().position().y);
    // The argument asks for inactive children too, because the wall shows one stage at a time.
    const auto chunks = stage->GetComponentsInChildren<SpriteRenderer>(true);
    // The first stage needs at least 5 chunks; after that the previous count is the floor, and an
    // equal count passes.
    ASSERT_GE(chunks.size(), std::max<size_t>(previousChunks, 5)) << "several chunks, more on later stages";
    previousChunks = chunks.size();
    float left = 1e9f, right = -1e9f;
    for (SpriteRenderer* r : chunks) {
      left = std::min(left, r->transform().position().x);
      right = std::max(right, r->transform().position().x);
    }
    EXPECT_LT(left, -4.5f) << "spans the field";
    EXPECT_GT(right, 4.5f);
    // Takes one sprite per stage; the set drops duplicates, so two stages starting with the same
    // sprite would make it too small.
    looks.insert(chunks.front()->sprite);
  }
  EXPECT_EQ(looks.size(), wall->wallLevels.size()) << "each stage has its own look";
}

TEST_F(WallSceneTest, TheArrowPoolHandsOutEveryKindWithItsSpeedAndSprite) {
  BuildGameScene(scene);
  RunFrames();
  EnemyProjectilePool* pool = PoolController::Instance()->GetPoolManager<EnemyProjectilePool>();
  ASSERT_NE(pool, nullptr);
  // The casts give the three arrow kinds one common pointer type, which the braced list needs.
  for (EnemyProjectile* arrow : {static_cast<EnemyProjectile*>(pool->Get<BossArrowProjectile>()),
                                 static_cast<EnemyProjectile*>(pool->Get<RedArrowProjectile>()),
                                 static_cast<EnemyProjectile*>(pool->Get<GreenArrowProjectile>())}) {
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(arrow->speed, 0);
    const SpriteRenderer* look = arrow->GetComponent<SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    // Finding the prefix at index 0 means that the sprite name starts with it.
    EXPECT_EQ(look->sprite.rfind("enemy_arrow_", 0), 0u);
  }
}

TEST_F(WallSceneTest, TheGameRegistersTheRelaysClipEventOperations) {
  BuildGameScene(scene);
  const AnimOperations& ops = engine.services().Get<AnimatorSystem>().operations();
  for (const char* name : {"SwayToggler.SwayToLeft", "SwayToggler.SwayToRight", "EyeToggler.ToggleEye"})
    EXPECT_TRUE(ops.Has(name)) << name;
}

}  // namespace
}  // namespace pg
