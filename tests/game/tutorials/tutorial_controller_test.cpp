/*
 * Exercises how a tutorial controller loads and saves finished tutorials, when it counts the
 * tutorial level as done, and when it lets a tutorial begin. Each test goes through Start, which
 * brings up saving, creates the controller and attaches recording tutorials that add their ids to
 * the shared list begun. The tests then call the controller and compare begun, the completed ids
 * and the level flag. Several of them write completedTutorials or skipTutorials directly to reach
 * a state without playing up to it.
 */
#include "game/tutorials/tutorial_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/recording_tutorial.h"
#include "game/save/save_fixture.h"
#include "game/save/save_records.h"

namespace pg {
namespace {

using Ids = std::vector<std::string>;
using Record = save_records::Tutorial;

class TutorialControllerTest : public testing::SaveFixture {
 protected:
  // A record passed in is stored before the controller's Init, so that Init finds it. Saving is
  // initialised only if it isn't up yet, which lets one test call Start more than once.
  TutorialController& Start(const Record* stored = nullptr) {
    if (stored) Store("Tutorial", *stored);
    if (!SavedDataController::IsInitialized()) saves.Init();
    GameObject& object = scene.CreateObject("TutorialController", &controllers);
    TutorialController& c = object.AddComponent<TutorialController>();
    c.Init();
    testing::AddRecordingTutorials(scene, c, begun);
    return c;
  }
  Ids begun;
};

// Leaving before the tutorial level is done starts its four tutorials over; the
// menu tutorials stay done.
TEST_F(TutorialControllerTest, LoadingDropsTheBaseIdsUntilTheTutorialLevelIsDone) {
  const Ids saved{"ENTER_BATTLE_TUTORIAL", "LEARN_BASICS_TUTORIAL", "UPGRADE_WEAPON_TUTORIAL"};
  // With the flag false, two of the three stored ids are dropped and only the upgrade tutorial is
  // left; with it true, all three survive in their stored order.
  for (bool levelDone : {false, true}) {
    SCOPED_TRACE(levelDone);
    const Record stored{saved, levelDone};
    TutorialController& c = Start(&stored);
    EXPECT_EQ(c.completedTutorials, levelDone ? saved : Ids{"UPGRADE_WEAPON_TUTORIAL"});
    EXPECT_EQ(c.HasCompletedTutorialLevel(), levelDone);
    // The old controller gets a frame to go away before the next pass creates its own.
    scene.Destroy(c.gameObject());
    Frames(1);
  }
}

TEST_F(TutorialControllerTest, TheLevelFlagNeedsAllThreeBoardTutorialsAndIsSaved) {
  TutorialController& c = Start();
  testing::RecordingTutorial t;
  struct Step {
    const char* finished;
    bool levelDone;
  };
  // The enter-battle tutorial plays no part; a later save completes the set.
  for (const Step& s : {Step{"LEARN_BASICS_TUTORIAL", false}, Step{"ENTER_BATTLE_TUTORIAL", false},
                        Step{"SECOND_MERGE_TUTORIAL", false}, Step{"FIRST_MERGE_TUTORIAL", true}}) {
    // Only the id matters to the save, so one recorder plays all four tutorials in turn.
    t.id = s.finished;
    c.SaveTutorial(t);
    EXPECT_EQ(c.HasCompletedTutorialLevel(), s.levelDone) << s.finished;
  }
  // Pushes the pending write out at once, so that the stored record can be read back. The ids must
  // come back in the order they were saved.
  saves.WritePendingNow(SavedDataController::kTutorialsSaveKey);
  const Record stored = Stored<Record>("Tutorial");
  EXPECT_EQ(stored.completedTutorials, (Ids{"LEARN_BASICS_TUTORIAL", "ENTER_BATTLE_TUTORIAL",
                                            "SECOND_MERGE_TUTORIAL", "FIRST_MERGE_TUTORIAL"}));
  EXPECT_TRUE(stored.hasCompletedTutorialLevel);
}

TEST_F(TutorialControllerTest, OverrideMarksTheFourBaseIdsAgainWithoutDuplicateTest) {
  TutorialController& c = Start();
  c.completedTutorials = {"LEARN_BASICS_TUTORIAL"};
  // The override appends all four ids without looking for ones already there: one id before the
  // call gives five entries after it, with LEARN_BASICS_TUTORIAL twice. The length of the list is
  // therefore not a count of distinct tutorials.
  c.OverrideBaseTutorial();
  EXPECT_EQ(c.completedTutorials,
            (Ids{"LEARN_BASICS_TUTORIAL", "ENTER_BATTLE_TUTORIAL", "LEARN_BASICS_TUTORIAL",
                 "FIRST_MERGE_TUTORIAL", "SECOND_MERGE_TUTORIAL"}));
  EXPECT_TRUE(c.HasCompletedTutorialLevel());
  EXPECT_TRUE(c.AreTutorialsCompleted({TutorialController::kLearnBasics, TutorialController::kEnterBattle}));
  // One missing id, here the equip-weapon one, is enough to make the whole query false.
  EXPECT_FALSE(c.AreTutorialsCompleted({TutorialController::kLearnBasics, TutorialController::kEquipWeapon}));
}

TEST_F(TutorialControllerTest, SkippingAnswersEveryQueryTrueAndBeginsNothing) {
  TutorialController& c = Start();
  c.skipTutorials = true;
  EXPECT_TRUE(c.IsTutorialCompleted("anything at all"));
  EXPECT_TRUE(c.AreTutorialsCompleted({"x", "y"}));
  EXPECT_TRUE(c.HasCompletedTutorialLevel());
  c.BeginTutorial(TutorialController::kEnterBattle);
  EXPECT_TRUE(begun.empty());
  c.skipTutorials = false;
  // With skipping off again, an empty list still counts as completed, since no id in it is
  // missing.
  EXPECT_TRUE(c.AreTutorialsCompleted({}));
}

TEST_F(TutorialControllerTest, BeginStartsTheFirstTutorialOfThatIdOnceAndActivatesIt) {
  TutorialController& c = Start();
  auto* enter = dynamic_cast<testing::RecordingTutorial*>(c.tutorialLogic.front());
  ASSERT_NE(enter, nullptr);
  // A tutorial that answers false is still recorded and activated, but the controller doesn't
  // count itself as being in it.
  enter->answer = false;  // as the enter-battle tutorial past level 0
  enter->gameObject().SetActive(false);
  c.BeginTutorial(TutorialController::kEnterBattle);
  EXPECT_TRUE(enter->gameObject().activeSelf());
  EXPECT_FALSE(c.IsInTutorial());
  c.BeginTutorial(TutorialController::kLearnBasics);
  EXPECT_TRUE(c.IsInTutorial());
  c.completedTutorials.emplace_back(TutorialController::kFirstMerge);
  c.BeginTutorial(TutorialController::kFirstMerge);  // done: refused
  c.BeginTutorial("NO_SUCH_TUTORIAL");
  EXPECT_EQ(begun, (Ids{"ENTER_BATTLE_TUTORIAL", "LEARN_BASICS_TUTORIAL"}));
}

TEST_F(TutorialControllerTest, TheRoutineFormEndsTheFrameAfterItBegan) {
  TutorialController& c = Start();
  c.completedTutorials.emplace_back(TutorialController::kEquipWeapon);
  for (std::string_view id : {TutorialController::kUpgradeWeapon, TutorialController::kEquipWeapon}) {
    SCOPED_TRACE(id);
    begun.clear();
    // The tutorial begins inside StartRoutine, before any frame runs. The finished equip-weapon
    // tutorial is refused, so begun stays empty, yet its routine also lasts until the next frame.
    RoutineHandle h = StartRoutine(c, c.BeginTutorialWithCoroutine(std::string(id)));
    EXPECT_EQ(begun.size(), id == TutorialController::kUpgradeWeapon ? 1u : 0u);
    EXPECT_TRUE(engine.routines().IsRunning(h));
    Frames(1);
    EXPECT_FALSE(engine.routines().IsRunning(h));
  }
}

// After a loss on the tutorial level the board is rebuilt empty: the board
// tutorials start over, the menu ones stay done, and listeners hear of it.
TEST_F(TutorialControllerTest, DroppingTheBoardTutorialsKeepsTheOthers) {
  TutorialController& c = Start();
  int heard = 0;
  ScopedSubscription s(c.onBoardTutorialsDropped, [&] { ++heard; });
  c.completedTutorials = {"ENTER_BATTLE_TUTORIAL", "LEARN_BASICS_TUTORIAL", "FIRST_MERGE_TUTORIAL",
                          "UPGRADE_WEAPON_TUTORIAL"};
  c.DropBoardTutorials();
  EXPECT_EQ(c.completedTutorials, (Ids{"ENTER_BATTLE_TUTORIAL", "UPGRADE_WEAPON_TUTORIAL"}));
  c.DropBoardTutorials();  // nothing left to drop
  // The second call found nothing to remove and so told no listener.
  EXPECT_EQ(heard, 1);
  c.hasCompletedTutorialLevel = true;
  c.completedTutorials.emplace_back(TutorialController::kLearnBasics);
  c.DropBoardTutorials();  // a finished tutorial level keeps them
  EXPECT_EQ(c.completedTutorials.size(), 3u);
}

}  // namespace
}  // namespace pg
