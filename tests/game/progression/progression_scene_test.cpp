/*
 * Builds the complete game scene, runs it, and checks that all five progression controllers have
 * started and that chests 0 to 5 can be looked up.
 */
#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "game/scene/game_scene.h"
#include "game/progression/card_controller.h"
#include "game/progression/chest_controller.h"
#include "game/progression/currency_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/progression/upgrade_cost_controller.h"

namespace pg {
namespace {

using ProgressionSceneTest = test::SceneFixture;

TEST_F(ProgressionSceneTest, TheGameSceneStartsEveryProgressionControllerWithTheAuthoredChests) {
  BuildGameScene(scene);
  RunFrames();
  EXPECT_TRUE(CurrencyController::IsInitialized());
  EXPECT_TRUE(CardController::IsInitialized());
  EXPECT_TRUE(RarityController::IsInitialized());
  EXPECT_TRUE(UpgradeCostController::IsInitialized());
  // ASSERT stops the test here on failure, because the loop below reads through Instance().
  ASSERT_TRUE(ChestController::IsInitialized());
  for (int index = 0; index < 6; ++index)
    EXPECT_NE(ChestController::Instance()->GetChestData(index), nullptr);
}

}  // namespace
}  // namespace pg
