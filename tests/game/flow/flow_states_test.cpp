// What each state of the game flow opens, starts and clears on its way in and
// out, with the battle's parts recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <typeindex>
#include <vector>

#include "flow_fixture.h"
#include "common/recording_tutorial.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/effects/sound_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_over_state.h"
#include "game/flow/level_controller.h"
#include "game/flow/menu_state.h"
#include "game/progression/chest_index.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/battle_over_rewards_panel.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/currency_panel.h"
#include "game/screens/home_panel.h"
#include "game/screens/in_game_general_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/top_panel.h"
#include "game/screens/wall_health_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/panel_controller.h"
#include "recording_battle_stage.h"

namespace pg {
namespace {

using Calls = std::vector<std::string>;
using Types = std::vector<std::type_index>;

TEST(ChestIndexTest, OneChestPerFifthOfTheBattleAndTheLastForAWin) {
  const std::pair<float, int> cases[] = {
      {0, 0},      {0.19f, 0}, {0.2f, 1},  {0.39f, 1}, {0.4f, 2},
      {0.99f, 4},  {1, 5},     {2, 5},     {-0.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
      {std::numeric_limits<float>::infinity(), 5}};
  for (auto [share, chest] : cases) EXPECT_EQ(ChestIndexFor(share), chest) << share;
}

// Uses the real flow, panel and sound controllers, while the battle stage and the tutorials are
// recorders. Tests drive the game controller, let frames pass, and compare what the recorders, the
// panels and the sound list hold.
class FlowStatesTest : public testing::FlowFixture {
 protected:
  FlowStatesTest() {
    game.SetBattleStage(&stage);
    level_.name = "L0";
    level_.boardData = &board_;
    // The waves differ in their counts so that a test can tell from the number shown which wave is
    // running. The recorded stage spawns nothing, so they need no archetype.
    level_.waves = {{nullptr, 6}, {nullptr, 8}, {nullptr, 9}};
    levels.levels = {&level_};
    Start(levels);
    Start(tutorials);
    testing::AddRecordingTutorials(scene, tutorials, begun);
    sounds.recordRequests = true;
    sounds.assetsRoot = PG_SOURCE_DIR "/assets";  // the game's own clips
    Start(sounds);
    // This order is also the order in which Open() reports, so the expected lists in the tests
    // depend on it.
    for (Panel* p : std::initializer_list<Panel*>{&Screen<InGameGeneralPanel>(), &Screen<BuildingSetupPanel>(),
                                                  &Screen<WallHealthPanel>(), &Screen<OptionsPanel>(),
                                                  &Screen<BattleContentPanel>(), &Screen<TopPanel>(),
                                                  &Screen<NavigationPanel>(), &Screen<HomePanel>(),
                                                  &Screen<CurrencyPanel>(), &Screen<BattleOverRewardsPanel>()})
      screens_.push_back(p);
    Start(panels);
    // Entered last, when the screens, sounds and tutorials that the menu works with are set up.
    machine().SetState<IMenu>();
  }

  GameFlowStateMachine& machine() const { return *game.gameFlowStateMachine(); }
  // The first call for a type creates its panel and later calls find that same one, so tests can
  // ask for a screen by type without keeping a reference.
  template <class P>
  P& Screen() {
    if (P* p = scene.FindObjectOfType<P>(true)) return *p;
    return scene.CreateObject(ShortTypeName(typeid(P))).AddComponent<P>();
  }
  // The screens open now, in creation order, the currency display aside.
  Types Open() const {
    // Walks the screens in the order the constructor made them, so the result does not depend on
    // which one opened first.
    Types open;
    for (Panel* p : screens_)
      if (p->IsOpen() && typeid(*p) != typeid(CurrencyPanel)) open.emplace_back(typeid(*p));
    return open;
  }
  std::string LastSound() const { return sounds.played().empty() ? "" : sounds.played().back().name; }

  // The start of a battle has a short pause before setup, so half a second passes here rather than
  // a single frame.
  void EnterSetup() {
    game.StartBattle();
    Seconds(0.5f);
    ASSERT_TRUE(machine().IsIn<IBuildingSetup>());
  }
  // A requested change of phase is carried out on a later frame, so the state is checked after one
  // has run.
  void NextWave() {
    game.StartWave();
    Frames(1);
    ASSERT_TRUE(machine().IsIn<IBattle>());
  }
  void WaveEnded() {
    game.EndWave();
    Frames(1);
    ASSERT_TRUE(machine().IsIn<IBuildingSetup>());
  }

  testing::RecordingBattleStage stage;
  LevelController& levels = Add<LevelController>("LevelController");
  TutorialController& tutorials = Add<TutorialController>("TutorialController");
  std::vector<std::string> begun;
  SoundController& sounds = Add<SoundController>("SoundController");
  PanelController& panels = Add<PanelController>("PanelController");

 private:
  BoardDataSO board_;
  LevelDataSO level_;
  std::vector<Panel*> screens_;
};

TEST_F(FlowStatesTest, TheMenuOpensItsScreensShowsTheLevelAndSetsTheWallUp) {
  game.currentLevelIndex = 4;
  // The fixture is already in the menu, so it has to be left and entered again for its entry to
  // run with level index 4.
  machine().SetState<IBuildingSetup>();  // leave and come back
  stage.Take();
  machine().SetState<IMenu>();
  EXPECT_EQ(Open(), (Types{typeid(OptionsPanel), typeid(NavigationPanel), typeid(HomePanel)}));
  EXPECT_EQ(Screen<HomePanel>().levelShown, 4);
  EXPECT_EQ(Screen<CurrencyPanel>().visibleCurrencies, std::vector<CurrencyType>{CurrencyType::Gold});
  EXPECT_EQ(LastSound(), "music_menu");
  EXPECT_EQ(stage.Take(), Calls{"InitWall"});
}

// The options strip joins the setup and battle screens once the tutorial level is done.
TEST_F(FlowStatesTest, SetupAndBattleOpenTheirScreensAndHandTheBoardToEachOther) {
  for (bool tutorialDone : {false, true}) {
    SCOPED_TRACE(tutorialDone ? "tutorial level done" : "first level");
    tutorials.hasCompletedTutorialLevel = tutorialDone;
    // Entering the menu records a call of its own, which is thrown away on the next line so that
    // the list begins with the battle start.
    machine().SetState<IMenu>();
    stage.Take();
    EnterSetup();
    Types setup{typeid(InGameGeneralPanel), typeid(BuildingSetupPanel), typeid(WallHealthPanel)};
    // The options panel goes where the creation order puts it: after the wall's panel, which is
    // last here. In the battle list below, the same rule places it before the battle content
    // panel.
    if (tutorialDone) setup.insert(setup.begin() + 3, typeid(OptionsPanel));
    EXPECT_EQ(Open(), setup);
    EXPECT_EQ(stage.Take(), (Calls{"SetupWaves L0", "BuildBoard", "ClearShooters", "OfferThreeBuildings", "EnableDrag"}));
    EXPECT_TRUE(game.allowPlayerInput);
    EXPECT_TRUE(Screen<OptionsPanel>().resetButtonShown());
    EXPECT_EQ(Screen<CurrencyPanel>().visibleCurrencies, std::vector<CurrencyType>{CurrencyType::Coin});
    ASSERT_FALSE(sounds.played().empty());
    EXPECT_EQ(LastSound(), "music_building");
    EXPECT_FLOAT_EQ(sounds.played().back().volume, 0.1f);

    NextWave();
    Types battle{typeid(InGameGeneralPanel), typeid(WallHealthPanel), typeid(BattleContentPanel),
                 typeid(TopPanel)};
    if (tutorialDone) battle.insert(battle.begin() + 2, typeid(OptionsPanel));
    EXPECT_EQ(Open(), battle);
    // The order is part of the check: dragging ends and the store is cleared before the board's
    // weapons are registered, and spawning starts last.
    EXPECT_EQ(stage.Take(), (Calls{"DisableDrag", "ClearStoreSpots", "RegisterBoardWeapons", "StartSpawning"}));
    EXPECT_FALSE(game.allowPlayerInput);
    EXPECT_FALSE(Screen<OptionsPanel>().resetButtonShown()) << "hidden when setup is left";
    EXPECT_EQ(Screen<BattleContentPanel>().waveInfoDesc(), "Wave 1 Start !!");
    const size_t n = sounds.played().size();
    ASSERT_GE(n, 2u);
    // The fight sound is requested before the battle music, so it is the second to last entry; the
    // size check above keeps the index valid.
    EXPECT_EQ(sounds.played()[n - 2].name, "sfx_fight");
    EXPECT_EQ(LastSound(), "music_battle");
    EXPECT_EQ(Screen<BattleContentPanel>().currentEnemies, 6) << "the first wave's count";

    // Back in setup, its set-up runs again: a new offer and the player's input.
    WaveEnded();
    // Between waves the board and the waves are kept, so SetupWaves and BuildBoard are absent
    // here, unlike in the first setup of a battle.
    EXPECT_EQ(stage.Take(), (Calls{"ResetReRollCost", "ReturnProjectilesBelow", "ClearShooters",
                                   "OfferThreeBuildings", "EnableDrag"}));
    EXPECT_TRUE(game.allowPlayerInput);
    NextWave();
    EXPECT_EQ(Screen<BattleContentPanel>().waveInfoDesc(), "Wave 2 Start !!");
    EXPECT_EQ(Screen<BattleContentPanel>().currentEnemies, 8);
    // Ends the battle and returns to the menu, so that the second round can start a new one.
    game.BattleWon();
    Frames(1);
    game.ReturnToMainMenu();
    Frames(1);
  }
}

// The three board tutorials form a chain, and each setup begins the first one not yet completed:
// with one done the second begins, and with all three done none does.
TEST_F(FlowStatesTest, SetupBeginsTheFirstBoardTutorialNotDoneAndTheMenuQueuesTheBattleOne) {
  struct Case {
    std::vector<std::string> done;
    std::vector<std::string> begun;
  };
  const Case cases[] = {
      {{}, {"LEARN_BASICS_TUTORIAL"}},
      {{"LEARN_BASICS_TUTORIAL"}, {"FIRST_MERGE_TUTORIAL"}},
      {{"LEARN_BASICS_TUTORIAL", "FIRST_MERGE_TUTORIAL"}, {"SECOND_MERGE_TUTORIAL"}},
      {{"LEARN_BASICS_TUTORIAL", "FIRST_MERGE_TUTORIAL", "SECOND_MERGE_TUTORIAL"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done.size());
    tutorials.completedTutorials = c.done;
    // Marked as done so that the return to the menu at the end of each case does not queue it and
    // add to the recorded names.
    tutorials.completedTutorials.push_back("ENTER_BATTLE_TUTORIAL");
    // The recorder's list keeps growing over the cases, so each one compares only the names added
    // after this point.
    const size_t before = begun.size();
    machine().SetState<IBuildingSetup>();
    EXPECT_EQ(std::vector<std::string>(begun.begin() + static_cast<long>(before), begun.end()),
              c.begun);
    machine().SetState<IMenu>();
  }
  tutorials.completedTutorials.clear();
  const size_t before = begun.size();
  machine().SetState<IBuildingSetup>();
  machine().SetState<IMenu>();
  // The menu only queues its tutorial, so frames must pass before it begins; the setup one is
  // already in the list by then.
  Frames(2);
  EXPECT_EQ(std::vector<std::string>(begun.begin() + static_cast<long>(before), begun.end()),
            (std::vector<std::string>{"LEARN_BASICS_TUTORIAL", "ENTER_BATTLE_TUTORIAL"}));
}

TEST_F(FlowStatesTest, GameOverClearsTheBattleAndLeavingItRestoresTheWall) {
  for (bool wallDown : {true, false}) {
    SCOPED_TRACE(wallDown ? "the wall fell" : "the wall stands");
    machine().SetState<IMenu>();
    EnterSetup();
    NextWave();
    // Drops the calls of the setup and the wave, so the list compared next holds only what game
    // over does.
    stage.Take();
    stage.wallDown = wallDown;
    wallDown ? game.BattleLost() : game.BattleWon();
    Frames(1);
    ASSERT_TRUE(machine().IsIn<IGameOver>());
    EXPECT_EQ(stage.Take(), (Calls{"ResetReRollCost", "ReturnProjectilesBelow", "ShopGameOver", "ClearEnemies",
                                   "ClearAwayBoard"}));
    EXPECT_TRUE(Screen<CurrencyPanel>().coinPanelHidden);
    // The rewards panel is looked for one frame after the state is entered, and by then it must be
    // the only screen open besides the currency display.
    Frames(1);
    EXPECT_EQ(Open(), Types{typeid(BattleOverRewardsPanel)});
    EXPECT_EQ(Screen<BattleOverRewardsPanel>().progression(), game.percentCompleted);

    game.ReturnToMainMenu();
    Frames(1);
    // This holds the calls of leaving game over followed by those of entering the menu, so only
    // its front is compared. A fallen wall is animated before its health is reset; a standing one
    // only has the reset.
    const Calls leaving = stage.Take();
    ASSERT_GE(leaving.size(), 1u);
    EXPECT_EQ(wallDown ? Calls(leaving.begin(), leaving.begin() + 2) : Calls(leaving.begin(), leaving.begin() + 1),
              wallDown ? (Calls{"AnimateWall", "ResetWallHealth"}) : Calls{"ResetWallHealth"});
  }
}

// Each phase's music loops from its entry, cross-fading from the one before, and
// the battle's stops when the battle is over.
TEST_F(FlowStatesTest, EachPhaseLoopsItsMusicAndGameOverStopsTheBattles) {
  // A name is reported only for a source that is playing, looping and has a clip, so a track that
  // was requested but has stopped or does not loop fails the comparison.
  auto music = [&]() -> std::string {
    const AudioSource* source = sounds.currentMusicSource();
    return source && source->isPlaying() && source->loop() && source->clip ? source->clip->name() : "";
  };
  machine().SetState<IMenu>();
  EXPECT_EQ(music(), "music_menu");
  EnterSetup();
  EXPECT_EQ(music(), "music_building");
  NextWave();
  EXPECT_EQ(music(), "music_battle");
  game.BattleWon();
  Frames(1);
  ASSERT_TRUE(machine().IsIn<IGameOver>());
  EXPECT_EQ(music(), "");
}

}  // namespace
}  // namespace pg
