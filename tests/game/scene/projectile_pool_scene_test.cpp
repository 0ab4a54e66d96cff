// The game scene's projectile pool: the pool controller hands it out, and it
// holds a store of every projectile kind, filled from the authored templates.
#include <gtest/gtest.h>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "game/core/pool_controller.h"
#include "game/scene/game_scene.h"
#include "game/weapons/bomb_cannon_projectile.h"
#include "game/weapons/boomerang_projectile.h"
#include "game/weapons/dagger_projectile.h"
#include "game/weapons/pebble_pistol_projectile.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/shove_shooter_projectile.h"
#include "game/weapons/storm_pebble_projectile.h"

namespace pg::test {
namespace {

using ProjectilePoolSceneTest = SceneFixture;

TEST_F(ProjectilePoolSceneTest, TheGameSceneHandsOutEveryKindFromItsAuthoredTemplate) {
  // Must exist before the scene is built, so that the final search also covers messages logged
  // while the pool is set up.
  ScopedLogCapture log;
  BuildGameScene(scene, &testing::GameContent());
  RunFrames();
  ProjectilePool* pool = PoolController::Instance()->GetPoolManager<ProjectilePool>();
  ASSERT_NE(pool, nullptr);
  // A failed ASSERT leaves only this lambda, so one missing kind is reported and the other kinds
  // are still tried. Each projectile goes back before the next is requested, which is why
  // liveCount must end at zero.
  auto handOut = [&](Projectile* p) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_FALSE(p->rarityVisualEntries.empty()) << p->TypeName() << " is a copy of its authored template";
    p->ReturnToPool();
  };
  handOut(pool->Get<BombCannonProjectile>());
  handOut(pool->Get<BoomerangProjectile>());
  handOut(pool->Get<DaggerProjectile>());
  handOut(pool->Get<PebblePistolProjectile>());
  handOut(pool->Get<ShoveShooterProjectile>());
  handOut(pool->Get<StormPebbleProjectile>());
  EXPECT_EQ(pool->liveCount(), 0u);
  // Catches a kind the pool had no store for, and prints the offending message.
  for (const std::string& m : log.sink().PlainMessages())
    EXPECT_EQ(m.find("No pool for"), std::string::npos) << m;
}

}  // namespace
}  // namespace pg::test
