/*
 * Hangs two pool managers below the game scene's PoolController, one of them on an inactive
 * object, lets a frame pass and checks that a lookup by class returns exactly those two.
 */
#include "game/core/pool_controller.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "game/scene/game_scene.h"
#include "game/core/pool_test_types.h"

namespace pg {
namespace {

using test::Shot;
using test::ShotPool;

// Shares the TypePool<Shot> base with ShotPool, so a lookup that settled for a matching base class
// could hand back the wrong one of the two.
struct OtherPool : ComponentOf<OtherPool, TypePool<Shot>> {};

class PoolControllerTest : public test::SceneFixture {};

TEST_F(PoolControllerTest, FindsEveryManagerBelowItIncludingInactiveOnesByExactClass) {
  GameObject& root = BuildGameScene(scene);
  PoolController* pools = root.GetComponentInChildren<PoolController>();
  ASSERT_NE(pools, nullptr);
  GameObject& shelf = scene.CreateObject("Shots", &pools->gameObject());
  ShotPool& shots = shelf.AddComponent<ShotPool>();
  GameObject& hidden = scene.CreateObject("Hidden", &shelf);
  hidden.SetActive(false);
  OtherPool& other = hidden.AddComponent<OtherPool>();
  scene.CreateObject("Outside").AddComponent<OtherPool>();  // not below the controller
  RunFrames();

  ASSERT_EQ(PoolController::Instance(), pools);
  EXPECT_EQ(pools->GetPoolManager<ShotPool>(), &shots);
  EXPECT_EQ(pools->GetPoolManager<OtherPool>(), &other);
  EXPECT_EQ(pools->GetPoolManager<TypePool<Shot>>(), nullptr);  // only the exact class
}

}  // namespace
}  // namespace pg
