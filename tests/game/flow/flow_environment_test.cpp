// The game flow with the backdrop column: the battle start slides it into the
// setup view of the board's height and builds the board on it, setup waits for
// the slide back, the battle and game over slide it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "game/content/board_data.h"
#include "game/content/level_data.h"
#include "game/effects/environment_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_over_state.h"
#include "game/flow/level_controller.h"
#include "game/flow/menu_state.h"
#include "game/scene/environment_scene.h"
#include "recording_battle_stage.h"

namespace pg {
namespace {

class FlowEnvironmentTest : public testing::FlowFixture {
 protected:
  FlowEnvironmentTest() : env(AddEnvironment(scene, controllers)) {
    game.SetBattleStage(&stage);
    env.Init();
    Seconds(1);  // the start-up's slide home
    level_.name = "L0";
    level_.boardData = &board_;
    level_.waves = {{nullptr, 6}, {nullptr, 8}};
    levels.levels = {&level_};
    Start(levels);
    machine().SetState<IMenu>();
  }

  GameFlowStateMachine& machine() const { return *game.gameFlowStateMachine(); }
  float ColumnY() const { return env.environmentParent->transform().position().y; }
  bool Called(const std::string& call) const {
    return std::find(stage.calls.begin(), stage.calls.end(), call) != stage.calls.end();
  }
  void SetBoardHeight(int height) { board_.Height = height; }

  void EnterSetup() {
    game.StartBattle();
    ASSERT_TRUE(RunUntil([&] { return machine().IsIn<IBuildingSetup>(); }, 120));
  }
  template <class Done>
  bool RunUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
  }

  EnvironmentController& env;
  testing::RecordingBattleStage stage;
  LevelController& levels = Add<LevelController>("LevelController");

 private:
  BoardDataSO board_;
  LevelDataSO level_;
};

TEST_F(FlowEnvironmentTest, TheStartSlidesToTheBoardsSetupViewAndBuildsTheBoardThere) {
  for (int height : {4, 6}) {
    SCOPED_TRACE(height);
    SetBoardHeight(height);
    machine().SetState<IMenu>();
    stage.Take();
    const float setupY = env.buildingSetupTarget->transform().position().y + static_cast<float>(height) + 1;
    game.StartBattle();
    Seconds(0.7f);  // the 0.25 s pause and most of the half-second slide
    EXPECT_FALSE(Called("BuildBoard")) << "the board waits for the slide";
    EXPECT_FALSE(machine().IsIn<IBuildingSetup>());
    Seconds(0.1f);
    EXPECT_TRUE(Called("BuildBoard"));
    EXPECT_FLOAT_EQ(ColumnY(), setupY);
    EXPECT_FLOAT_EQ(env.middleScale, static_cast<float>(height - 1));
    EXPECT_FLOAT_EQ(stage.boardCenter.y, setupY) << "the board is centred on the column";
    EXPECT_FLOAT_EQ(stage.boardCenter.x, env.environmentParent->transform().position().x);
    Frames(1);
    ASSERT_TRUE(machine().IsIn<IBuildingSetup>());
    // The column is already in the setup view: the set-up follows at once.
    EXPECT_TRUE(Called("OfferThreeBuildings"));
    EXPECT_TRUE(game.allowPlayerInput);
  }
}

TEST_F(FlowEnvironmentTest, SetupAfterAWaveWaitsForTheSlideBackAndAWaveStartedFirstSkipsIt) {
  SetBoardHeight(5);
  EnterSetup();
  const float setupY = ColumnY();
  game.StartWave();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IBattle>());
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(ColumnY(), env.battleTarget->transform().position().y + env.middleScale + 2);

  stage.Take();
  game.EndWave();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IBuildingSetup>());
  EXPECT_FALSE(Called("OfferThreeBuildings"));
  EXPECT_FALSE(game.allowPlayerInput);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(ColumnY(), setupY);
  EXPECT_TRUE(Called("OfferThreeBuildings"));
  EXPECT_TRUE(game.allowPlayerInput);

  // The next wave starts while the column is still sliding back: the battle's
  // slide replaces it and the setup's set-up never lands in the battle.
  game.StartWave();
  Frames(1);
  Seconds(0.6f);
  game.EndWave();
  Frames(1);
  stage.Take();
  Seconds(0.2f);
  game.StartWave();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IBattle>());
  Seconds(1);
  EXPECT_FALSE(Called("OfferThreeBuildings"));
  EXPECT_FALSE(game.allowPlayerInput);
}

TEST_F(FlowEnvironmentTest, GameOverSlidesTheColumnHomeAfterTheRewardsScreensHold) {
  SetBoardHeight(6);
  EnterSetup();
  game.StartWave();
  Frames(1);
  game.BattleLost();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IGameOver>());
  Seconds(0.6f);  // the battle's own slide ends
  const float battleY = ColumnY();
  Seconds(1.3f);
  EXPECT_FLOAT_EQ(ColumnY(), battleY) << "the column waits for the rewards screen's 2 s";
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(ColumnY(), env.HomeY());
  EXPECT_FLOAT_EQ(env.middleScale, env.startMiddleScale);

  game.ReturnToMainMenu();
  Frames(1);

  // Left early, the column is home at once, so the next start's slide runs alone.
  EnterSetup();
  game.StartWave();
  Frames(1);
  game.BattleWon();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IGameOver>());
  Frames(1);
  game.ReturnToMainMenu();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IMenu>());
  EXPECT_FLOAT_EQ(ColumnY(), env.HomeY());
  EXPECT_FLOAT_EQ(env.middleScale, env.startMiddleScale);
}

}  // namespace
}  // namespace pg
