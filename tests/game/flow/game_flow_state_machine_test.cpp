/*
 * Drives the game flow state machine by raising flags in the shared properties object and running
 * frames, then looks at the current state. A raised flag is a request: a state that reads it makes
 * one transition in a tick and lowers it, while a flag the current state does not read stays up.
 * When several are up, the order in which the transitions are tried decides. The last test builds
 * a machine by hand and ticks it without running frames.
 */
#include "game/flow/game_flow_state_machine.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "game/scene/game_scene.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"

namespace pg {
namespace {

using Flag = bool GameflowStatePropertiesManager::*;
// AnyFlagRaised walks this list, so a flag missing from it could stay raised unnoticed.
constexpr Flag kAllFlags[] = {
    &GameflowStatePropertiesManager::OnEnterBattle, &GameflowStatePropertiesManager::OnWaveStart,
    &GameflowStatePropertiesManager::OnWaveEnd,     &GameflowStatePropertiesManager::OnBattleLost,
    &GameflowStatePropertiesManager::OnEndBattle,   &GameflowStatePropertiesManager::OnReturnToMainMenu};

// The real game scene after its start-up frame: the machine sits in the menu.
class GameFlowTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    BuildGameScene(scene);
    RunFrames();
    machine = GameController::Instance()->gameFlowStateMachine();
    // A fatal failure in SetUp keeps the test body from running, so the tests use machine and
    // flags without checking them.
    ASSERT_NE(machine, nullptr);
    flags = machine->flowSPM();
    ASSERT_NE(flags, nullptr);
    ASSERT_TRUE(In<IMenu>());
  }
  template <class S>
  bool In() const {
    // With no current state the cast yields null and the answer is false.
    return dynamic_cast<S*>(machine->GetCurrentState()) != nullptr;
  }
  IGameOver& gameOver() const { return *scene.FindObjectOfType<IGameOver>(); }
  bool AnyFlagRaised() const {
    for (Flag f : kAllFlags)
      if (flags->*f) return true;
    return false;
  }

  GameFlowStateMachine* machine = nullptr;
  GameflowStatePropertiesManager* flags = nullptr;
};

TEST_F(GameFlowTest, OneBattleRunsThroughEveryStateAndEachFlagIsConsumed) {
  struct Step {
    Flag raise;
    const char* state;
  };
  // A battle of two waves; each flag is one that the state reached by the row before it reads, so
  // the rows cannot be reordered freely.
  const Step road[] = {
      {&GameflowStatePropertiesManager::OnEnterBattle, "IBuildingSetup"},
      {&GameflowStatePropertiesManager::OnWaveStart, "IBattle"},
      {&GameflowStatePropertiesManager::OnWaveEnd, "IBuildingSetup"},
      {&GameflowStatePropertiesManager::OnWaveStart, "IBattle"},
      {&GameflowStatePropertiesManager::OnEndBattle, "IGameOver"},
      {&GameflowStatePropertiesManager::OnReturnToMainMenu, "IMenu"},
  };
  for (const Step& step : road) {
    SCOPED_TRACE(step.state);
    flags->*step.raise = true;
    RunFrames();
    ASSERT_NE(machine->GetCurrentState(), nullptr);
    // A cross-cast from the state's type to Object, which supplies the class name to compare with
    // the table.
    EXPECT_EQ(dynamic_cast<Object*>(machine->GetCurrentState())->TypeName(), step.state);
    EXPECT_FALSE(AnyFlagRaised());
    RunFrames();  // nothing raised: the state holds
    EXPECT_EQ(dynamic_cast<Object*>(machine->GetCurrentState())->TypeName(), step.state);
  }
  // OnEndBattle counts as a win, and the result is still there after the return to the menu.
  EXPECT_TRUE(gameOver().hasWon);
}

TEST_F(GameFlowTest, FlagRaisedWhereNothingReadsItWaitsForAStateThatDoes) {
  // The menu has no transition on this flag, so three frames change nothing.
  flags->OnWaveStart = true;
  RunFrames(3);
  EXPECT_TRUE(In<IMenu>());
  EXPECT_TRUE(flags->OnWaveStart);

  // Now two flags are up: the first tick goes to setup, and the next reads the older flag and goes
  // on to battle.
  flags->OnEnterBattle = true;
  RunFrames();
  EXPECT_TRUE(In<IBuildingSetup>());  // one transition per tick
  EXPECT_TRUE(flags->OnWaveStart);
  RunFrames();
  EXPECT_TRUE(In<IBattle>());
  EXPECT_FALSE(flags->OnWaveStart);
}

TEST_F(GameFlowTest, WaveEndIsTakenBeforeTheBattleEndsAndTheEndWaitsForTheNextBattle) {
  flags->OnEnterBattle = true;
  RunFrames();
  flags->OnWaveStart = true;
  RunFrames();
  ASSERT_TRUE(In<IBattle>());

  // Both are up in the same tick; the wave end is tried first, and only its own flag is lowered.
  flags->OnWaveEnd = true;
  flags->OnEndBattle = true;
  RunFrames();
  EXPECT_TRUE(In<IBuildingSetup>());
  EXPECT_TRUE(flags->OnEndBattle);

  flags->OnWaveStart = true;
  // The first frame enters the battle, and the second finds OnEndBattle still raised and ends it
  // without a new request.
  RunFrames(2);
  EXPECT_TRUE(In<IGameOver>());
  EXPECT_TRUE(gameOver().hasWon);
  EXPECT_FALSE(flags->OnEndBattle);
}

TEST_F(GameFlowTest, LostAndWonTogetherEnterGameOverOnceAsALoss) {
  flags->OnEnterBattle = true;
  RunFrames();
  flags->OnWaveStart = true;
  RunFrames();
  // Preset to the opposite, so the false below has to come from entering as a loss.
  gameOver().hasWon = true;

  flags->OnBattleLost = true;
  flags->OnEndBattle = true;
  RunFrames();
  EXPECT_TRUE(In<IGameOver>());
  EXPECT_FALSE(gameOver().hasWon);
  // The win's flag is lowered along with the loss's, or it would end the next battle.
  EXPECT_FALSE(AnyFlagRaised());
}

// A flag left over from before the set-up must not skip the menu.
TEST(GameFlowSetUpTest, SetUpClearsFlagsRaisedBeforeIt) {
  Engine engine{1};
  Scene& scene = engine.CreateScene("game");
  BuildGameScene(scene);
  scene.FindObjectOfType<GameflowStatePropertiesManager>()->OnEnterBattle = true;
  // The first frame sets the machine up; the second is a tick in which a surviving OnEnterBattle
  // would have led to setup.
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  auto* machine = GameController::Instance()->gameFlowStateMachine();
  EXPECT_NE(dynamic_cast<IMenu*>(machine->GetCurrentState()), nullptr);
}

TEST(GameFlowSetUpTest, MissingStateIsLoggedAndItsTransitionsAreLeftOut) {
  Engine engine{1};
  Scene& scene = engine.CreateScene("game");
  GameObject& root = scene.CreateObject("machine");
  auto& machine = root.AddComponent<GameFlowStateMachine>();
  auto& flags = root.AddComponent<GameflowStatePropertiesManager>();
  auto& menu = scene.CreateObject("Menu", &root).AddComponent<IMenu>();
  auto& setup = scene.CreateObject("Setup", &root).AddComponent<IBuildingSetup>();
  scene.CreateObject("GameOver", &root).AddComponent<IGameOver>();  // no battle state

  // The capture has to be in place before Init, which is where the missing state is logged.
  ScopedLogCapture capture;
  machine.Init();
  EXPECT_TRUE(capture.sink().Contains("[GameFlowStateMachine] Error: IBattle not found!"));
  machine.SetState(&menu);
  flags.OnEnterBattle = true;
  machine.Tick();
  EXPECT_EQ(machine.GetCurrentState(), &setup);
  flags.OnWaveStart = true;
  // The transition that reads OnWaveStart was left out along with the battle state, so the flag
  // also stays up.
  machine.Tick();  // nowhere to go
  EXPECT_EQ(machine.GetCurrentState(), &setup);
  EXPECT_TRUE(flags.OnWaveStart);
}

}  // namespace
}  // namespace pg
