/*
 * Plays battles through the game controller with a recording stage in place of the real one, then
 * checks the state reached, the stage calls, the saved progress and the event log. A battle start
 * needs its lead-in to pass, and wave starts, wave ends and results are followed by a frame in
 * which the state machine can act on them, so the helpers run time after each. A win moves the
 * level index on, while a loss keeps it and stores the share reached. Looking at the stage's calls
 * also empties them, so a test drops the earlier ones before the step it checks.
 */
#include "game/flow/game_controller.h"
#include "game/ui/panel_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/persist/owned_folder.h"
#include "flow_fixture.h"
#include "game/flow/analytics_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/debug_shortcuts.h"
#include "game/flow/game_over_state.h"
#include "game/flow/level_controller.h"
#include "game/flow/menu_state.h"
#include "game/screens/battle_content_panel.h"
#include "engine/ui/ui_text.h"
#include "game/screens/in_game_general_panel.h"
#include "recording_battle_stage.h"

namespace pg {
namespace {

using Calls = std::vector<std::string>;

// The share is (wave + kills / total) / waves, with the kills held to the total and the result
// held to 0.99, so a loss never reads as 1. Three of ten in wave 0 of four give (0 + 0.3) / 4 =
// 0.075; ten of ten in wave 3 give (3 + 1) / 4 = 1, cut to 0.99.
TEST(LossShareTest, FinishedWavesPlusTheRunningOneOverAllWavesBelowAWhole) {
  struct Case {
    // The wave counts from 0, and -1 means that none has started.
    int kills, total, wave, waves;
    float share;
  };
  const Case cases[] = {
      {3, 10, 0, 4, 3.0f / 40},          // three of ten killed in the first of four waves
      {10, 10, 3, 4, 0.99f},             // the last wave cleared is still no win
      {5, 10, -1, 2, 0.25f},             // before the first wave: wave 0
      {12, 10, 1, 2, 0.99f},             // more kills than enemies count as the whole wave
      {0, 0, 1, 3, 1.0f / 3},            // a wave of no enemies: not begun, no NaN
      {4, 10, 0, 0, 0},                  // a level of no waves
      {std::numeric_limits<int>::max(), 1, 0, 1, 0.99f},
  };
  for (const Case& c : cases) {
    const float share = GameController::LossShare(c.kills, c.total, c.wave, c.waves);
    // A NaN would fail the comparison below as well, but this check names the cause, such as zero
    // over zero in a wave of no enemies.
    EXPECT_FALSE(std::isnan(share));
    EXPECT_FLOAT_EQ(share, c.share) << c.kills << "/" << c.total << " in wave " << c.wave << " of " << c.waves;
  }
}

// The match is case-sensitive: a lower-case f5 gives no operation, just like a key with no
// binding.
TEST(DebugShortcutTest, OnlyTheThreeKeysAreBound) {
  EXPECT_EQ(DebugOperationForKey("F5"), DebugOperation::ToggleSpeed);
  EXPECT_EQ(DebugOperationForKey("F6"), DebugOperation::AutoWin);
  EXPECT_EQ(DebugOperationForKey("F12"), DebugOperation::ClearAllData);
  for (const char* other : {"F1", "Delete", "A", "", "f5"}) EXPECT_FALSE(DebugOperationForKey(other)) << other;
}

class GameControllerTest : public testing::FlowFixture {
 protected:
  // The members below are initialised before this body runs, so levels and analytics already exist
  // here but are started only once their fields are filled in.
  GameControllerTest() {
    game.SetBattleStage(&stage);
    for (int i = 0; i < 3; ++i) {
      // A deque keeps its elements in place as it grows at the end, so the pointers handed to the
      // level list stay valid; a vector could move them.
      LevelDataSO& level = owned_.emplace_back();
      level.name = "L" + std::to_string(i);
      level.boardData = &board_;
      // Four waves of ten enemies are the numbers behind the 3 / 40 share, the "Wave 1/4" texts
      // and the count of 10 in the tests.
      level.waves = {{nullptr, 10}, {nullptr, 10}, {nullptr, 10}, {nullptr, 10}};
      levels.levels.push_back(&level);
    }
    Start(levels);
    analytics.dataFolder = folder.path();
    Start(analytics);
    hud = &scene.CreateObject("Hud").AddComponent<BattleContentPanel>();
    header = &scene.CreateObject("Header").AddComponent<InGameGeneralPanel>();
    header->waveNumberText = &scene.CreateObject("WaveNumber", &header->gameObject()).AddComponent<UiText>();
    // Must agree with the four waves given to each level above; the header shows it after the
    // slash.
    header->levelWaveCount = [] { return 4; };
    Start(Add<PanelController>("PanelController"));  // finds the screens above
    // The tests begin in the menu, and EnterSetup relies on it.
    game.gameFlowStateMachine()->SetState<IMenu>();
    flags = game.gameFlowStateMachine()->flowSPM();
  }

  template <class S>
  bool In() const {
    return game.gameFlowStateMachine()->IsIn<S>();
  }
  // From the menu into building setup, through the battle start's lead-in.
  void EnterSetup() {
    // StartBattle only begins the lead-in; half a second is enough for it to run out.
    game.StartBattle();
    Seconds(0.5f);
    // A failing ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(In<IBuildingSetup>());
  }
  void EnterBattle() {
    EnterSetup();
    game.StartWave();
    Frames(1);
    ASSERT_TRUE(In<IBattle>());
  }
  // Looping tests need this between rounds, as the next StartBattle is made from the menu.
  void BackToMenu() {
    game.ReturnToMainMenu();
    Frames(1);
    ASSERT_TRUE(In<IMenu>());
  }
  IGameOver& GameOver() const { return *scene.FindObjectOfType<IGameOver>(); }
  // Reads the log afresh on each call, one JSON object per line. A log file that does not exist
  // gives an empty list, while a line that is not JSON throws and fails the test.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(analytics.eventLogFile());
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

  testing::RecordingBattleStage stage;
  LevelController& levels = Add<LevelController>("LevelController");
  AnalyticsController& analytics = Add<AnalyticsController>("AnalyticsController");
  // The scene owns these components; the pointers are borrowed and filled in by the constructor.
  BattleContentPanel* hud = nullptr;
  InGameGeneralPanel* header = nullptr;
  GameflowStatePropertiesManager* flags = nullptr;

 private:
  // Shared by the three levels; an entry without a board would not count as playable.
  BoardDataSO board_;
  std::deque<LevelDataSO> owned_;
};

TEST_F(GameControllerTest, ABattleStartSetsUpTheLevelThenEntersSetupOnceEvenWhenTappedTwice) {
  game.currentLevelIndex = 1;
  stage.Take();
  game.StartBattle();
  game.StartBattle();  // the second tap, during the lead-in
  EXPECT_TRUE(game.battleStarting());
  // One SetupWaves for two taps: the start already under way turns the second away. The waves are
  // prepared at the tap, before the lead-in ends.
  EXPECT_EQ(stage.Take(), (Calls{"SetupWaves L1"}));
  EXPECT_EQ(header->waveNumberText->text(), "Wave 1/4");
  Frames(1);
  EXPECT_TRUE(In<IMenu>()) << "the board is built after a short lead-in";
  Seconds(0.5f);
  EXPECT_TRUE(In<IBuildingSetup>());
  EXPECT_FALSE(game.battleStarting());
  EXPECT_EQ(stage.Take(), (Calls{"BuildBoard", "ClearShooters", "OfferThreeBuildings", "EnableDrag"}));
  EXPECT_EQ(game.eqipedCardsCP, 0) << "no card equipped";
  const std::vector<nlohmann::json> events = Events();
  // One event, so the second tap was not logged as another start. The name carries the zero-based
  // index padded to three digits.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["level"], "Level_001");
}

TEST_F(GameControllerTest, WithNoLevelToPlayTheMenuStaysAsItIs) {
  levels.levels.clear();
  stage.Take();
  game.StartBattle();
  // A full second is longer than the lead-in, so a start that was merely delayed would show up by
  // now.
  Seconds(1);
  EXPECT_TRUE(In<IMenu>());
  EXPECT_FALSE(game.battleStarting());
  EXPECT_TRUE(stage.calls.empty());
  EXPECT_TRUE(Events().empty()) << "no battle started";
  EXPECT_TRUE(LogHas(LogChannel::Error, "No levels!!"));
}

TEST_F(GameControllerTest, WinsAdvanceTheLevelSaveItAndMoveTheBackdropEveryFourth) {
  // The backdrop after winning each of the levels 0 to 13.
  const int backdrops[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0};
  // The backdrop follows (won / 4) % 3 in whole numbers: level 4 gives 1, level 11 gives 2 and
  // level 12 gives 3 % 3 = 0. Fourteen wins run past the three levels in the list, so the index
  // must keep counting beyond its end while a level is still found to play.
  for (int won = 0; won < 14; ++won) {
    SCOPED_TRACE("won level " + std::to_string(won));
    // A leftover share that the win must clear: the saved progress below expects 0.
    game.currentLevelProgressPercentage = 0.5f;
    EnterBattle();
    game.BattleWon();
    Frames(1);
    ASSERT_TRUE(In<IGameOver>());
    EXPECT_TRUE(GameOver().hasWon);
    EXPECT_EQ(game.percentCompleted, 1);
    EXPECT_EQ(game.currentLevelIndex, won + 1);
    EXPECT_EQ(game.currentEnvironmentIndex, backdrops[won]);
    const auto saved = Stored<SavedDataController::Progress>("Progress");
    EXPECT_EQ(saved, (SavedDataController::Progress{won + 1, 0, 0, backdrops[won]}));
    BackToMenu();
  }
}

TEST_F(GameControllerTest, ALossRecordsTheShareReachedAndKeepsTheLevel) {
  game.currentLevelIndex = 2;
  EnterBattle();
  // The loss takes its kills from the enemy display, so lowering that by three stands for three
  // kills: (0 + 3 / 10) / 4 = 3 / 40.
  for (int i = 0; i < 3; ++i) hud->UpdateEnemyNum(-1);  // three of the first wave's ten
  game.BattleLost();
  Frames(1);
  ASSERT_TRUE(In<IGameOver>());
  EXPECT_FALSE(GameOver().hasWon);
  EXPECT_FLOAT_EQ(game.percentCompleted, 3.0f / 40);
  EXPECT_EQ(game.currentLevelProgressPercentage, game.percentCompleted);
  EXPECT_EQ(game.currentLevelIndex, 2);
  EXPECT_EQ(Stored<SavedDataController::Progress>("Progress"),
            (SavedDataController::Progress{2, game.percentCompleted, 0, 0}));
  // The numbers are kills, enemies in the wave, waves in the level and the wave index.
  EXPECT_TRUE(LogHas(LogChannel::Info, "3 10 4 waveInd: 0"));
}

TEST_F(GameControllerTest, TheFirstResultOfABattleStands) {
  struct Case {
    const char* name;
    bool lossFirst;
  };
  for (const Case c : {Case{"wall falls, then the last enemy dies", true}, Case{"the other way round", false}}) {
    SCOPED_TRACE(c.name);
    // Read anew in each round, since a win moves the index and a loss does not.
    const int level = game.currentLevelIndex;
    EnterBattle();
    if (c.lossFirst) {
      game.BattleLost();
      game.BattleWon();
    } else {
      game.BattleWon();
      game.BattleLost();
    }
    Frames(1);
    ASSERT_TRUE(In<IGameOver>());
    EXPECT_EQ(GameOver().hasWon, !c.lossFirst);
    EXPECT_EQ(game.currentLevelIndex, c.lossFirst ? level : level + 1);
    // No enemy fell in this battle, so the loss share is (0 + 0 / 10) / 4 = 0.
    EXPECT_EQ(game.percentCompleted, c.lossFirst ? 0 : 1);
    // A flag waits until a state reads it, so one left raised here would end the next battle as
    // soon as it began.
    EXPECT_FALSE(flags->OnBattleLost || flags->OnEndBattle) << "no result is left to fire later";
    BackToMenu();
  }
}

// The state machine takes a wave end before a win, which would lead back to setup with the result
// left waiting. The controller has to let the loss prevail whichever call comes first.
TEST_F(GameControllerTest, AWaveEndBesideALossStillEndsTheBattle) {
  for (bool waveEndFirst : {true, false}) {
    SCOPED_TRACE(waveEndFirst ? "wave end, then loss" : "loss, then wave end");
    EnterBattle();
    if (waveEndFirst) game.EndWave();
    game.BattleLost();
    if (!waveEndFirst) game.EndWave();
    Frames(1);
    EXPECT_TRUE(In<IGameOver>());
    // Two more frames show that no leftover wave end pulls the game out of the game-over state.
    Frames(2);
    EXPECT_TRUE(In<IGameOver>());
    BackToMenu();
  }
}

TEST_F(GameControllerTest, AWaveEndGoesBackToSetupAndShowsTheComingWave) {
  EnterBattle();
  ASSERT_EQ(stage.waveIndex, 0);
  game.EndWave();
  Frames(1);
  EXPECT_TRUE(In<IBuildingSetup>());
  // Between waves the header names the wave to come: index 0 has just ended, so it shows 2.
  EXPECT_EQ(header->waveNumberText->text(), "Wave 2/4");
  game.StartWave();
  // No frame has run since StartWave, so the count is set within that call and not on a later
  // tick.
  EXPECT_EQ(hud->currentEnemies, 10) << "the second wave's count";
}

TEST_F(GameControllerTest, AResetStartsTheBoardOverFromTheFirstWave) {
  EnterBattle();
  game.EndWave();
  Frames(1);
  stage.Take();
  game.ResetBattle();
  // The clear-away comes last and no board is built yet, because the new one waits for the
  // completion that the stage holds back.
  EXPECT_EQ(stage.Take(), (Calls{"ForceClearSpotOnly", "ShopGameOver", "ResetReRollCost", "ResetWaveIndex",
                                 "SetWallHP", "ClearAwayBoard"}));
  EXPECT_EQ(stage.waveIndex, -1);
  EXPECT_EQ(header->waveNumberText->text(), "Wave 1/4");
  ASSERT_TRUE(stage.pendingClearAway);
  stage.pendingClearAway();
  EXPECT_EQ(stage.Take(), (Calls{"BuildBoard", "OfferThreeBuildings"}));
}

TEST_F(GameControllerTest, TheLevelEventsNameTheLevelPlayed) {
  EnterBattle();
  game.BattleLost();
  Frames(1);
  BackToMenu();
  EnterBattle();
  game.BattleWon();
  Frames(1);
  BackToMenu();
  EnterSetup();
  std::vector<std::pair<std::string, std::string>> seen;
  for (const nlohmann::json& e : Events()) seen.emplace_back(e["event"], e["level"]);
  // Start and loss, start and win, then the third start make five events.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].second, "Level_000");
  EXPECT_EQ(seen[1].second, "Level_000") << "the loss";
  EXPECT_EQ(seen[2].second, "Level_000");
  // The win raises currentLevelIndex to 1, so the event has to be named after the level just
  // played, not the one up next.
  EXPECT_EQ(seen[3].second, "Level_000") << "the win names the level won";
  EXPECT_EQ(seen[4].second, "Level_001") << "the next battle";
}

TEST_F(GameControllerTest, DebugOperationsAnswerOnlyInDebugMode) {
  EnterBattle();
  saves.SaveCurrency(1, 2, 3);  // a debounced write, pending
  // The debug switch is still off here, so these three calls must leave speed, state and files
  // alone.
  game.ToggleSpeed();
  game.AutoWinPressed();
  game.ClearAllData();
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_TRUE(In<IBattle>());
  EXPECT_TRUE(std::filesystem::exists(analytics.eventLogFile()));
  EXPECT_TRUE(LogHas(LogChannel::Warning, "start the game with --debug"));

  game.debugOperationsEnabled = true;
  // Each row is the scale before and after: the toggle swaps 1 and 6 and leaves 0.5 as it is.
  const float scales[][2] = {{1, 6}, {6, 1}, {0.5f, 0.5f}};
  for (auto [before, after] : scales) {
    engine.time().SetTimeScale(before);
    game.ToggleSpeed();
    EXPECT_EQ(engine.time().timeScale(), after) << "from " << before;
  }
  // The last row left the scale at 0.5, so normal speed is restored before more time is run.
  engine.time().SetTimeScale(1);

  const int level = game.currentLevelIndex;
  stage.Take();
  game.AutoWinPressed();
  // No frame has run since the call, whereas the tests above run one after BattleWon.
  EXPECT_TRUE(In<IGameOver>()) << "at once";
  EXPECT_EQ(game.currentLevelIndex, level + 1);
  EXPECT_FALSE(flags->OnEndBattle);
  Frames(2);
  EXPECT_TRUE(In<IGameOver>());
  const Calls calls = stage.Take();
  // Other calls may surround this one, so it is searched for instead of comparing the whole list.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ClearEnemies"), calls.end());

  // The save from the start of the test must still be waiting, otherwise the checks below would
  // pass without any write being cancelled.
  ASSERT_TRUE(saves.HasPendingSave(SavedDataController::kCurrencySaveKey));
  std::ofstream(folder / kOwnedFolderMarker).close();  // the store's own folder
  game.ClearAllData();
  EXPECT_FALSE(std::filesystem::exists(SectionPath("Progress")));
  EXPECT_FALSE(std::filesystem::exists(analytics.eventLogFile()));
  EXPECT_FALSE(saves.HasPendingSave(SavedDataController::kCurrencySaveKey));
  Seconds(6);
  EXPECT_FALSE(std::filesystem::exists(SectionPath("Currency"))) << "the cancelled write never lands";
  EXPECT_EQ(game.currentLevelIndex, level + 1) << "the game in memory is kept";
  EXPECT_TRUE(std::filesystem::exists(folder.path())) << "the folder itself stays";
}

}  // namespace
}  // namespace pg
