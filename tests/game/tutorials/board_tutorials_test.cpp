#include "game/tutorials/board_tutorials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/log/log.h"
#include "fake_tutorial_board.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"

namespace pg::test {
namespace {

using Kind = TutorialPieceKind;
using Names = std::vector<std::string>;

// The player's part of a step: drop a piece on a cell, or click a button; then
// the step the tutorial is in ("" once it is over).
struct Move {
  std::string piece;  // empty: a click
  int cell = -1;      // for a click: 0 the reroll, 1 the battle button
  std::string stepAfter;
};

class BoardTutorialsTest : public UiFixture {
 protected:
  BoardTutorialsTest() {
    controller.Init();
    controller.board = &board;
    controller.waveStarting = [this] { return waveStarts; };
    // The screen's own handlers run first: the reroll rolls, the battle button
    // starts the wave unless the start is refused.
    reroll.onClick.Subscribe([this] {
      board.ClearShop();
      Offers(nextOffer);
    });
    battle.onClick.Subscribe([this] { waveStarts = startAccepted; });
  }

  template <class T>
  T& Add() {
    T& t = scene.CreateObject("Tutorial", &controller.gameObject()).AddComponent<T>();
    t.refreshButton = reroll;
    t.battleButton = battle;
    return t;
  }
  // Follows a table of moves; each row checks the step it leads to.
  void Play(BoardTutorial& tutorial, const std::vector<Move>& moves) {
    for (const Move& m : moves) {
      SCOPED_TRACE(m.piece.empty() ? (m.cell == 0 ? "reroll" : "battle")
                                   : m.piece + " to " + std::to_string(m.cell));
      if (m.piece.empty())
        (m.cell == 0 ? reroll : battle).onClick.Raise();
      else
        board.Drop(m.piece, m.cell);
      EXPECT_EQ(tutorial.currentStep(), m.stepAfter);
    }
  }

  struct Offer {
    std::string name;
    Kind kind;
    std::string id;
  };
  void Offers(std::vector<Offer> offers, int firstSlot = 100) {
    for (const Offer& o : offers) board.Put(o.name, o.kind, o.id, firstSlot++);
  }

  FakeTutorialBoard board;
  TutorialController& controller =
      scene.CreateObject("TutorialController").AddComponent<TutorialController>();
  FeedbackButton& reroll =
      ImageBox("Reroll", {300, 300}, {200, 100}).gameObject().AddComponent<FeedbackButton>();
  FeedbackButton& battle =
      ImageBox("Battle", {900, 300}, {200, 100}).gameObject().AddComponent<FeedbackButton>();
  std::vector<Offer> nextOffer;
  bool waveStarts = false, startAccepted = true;
  ScopedLogCapture log;
};

TEST_F(BoardTutorialsTest, LearnBasicsPlacesSixPiecesAroundTheRerollThenStartsTheWave) {
  board.Put("Source", Kind::SourcePipe, "Source", 0);
  Offers({{"WeaponPipe", Kind::WeaponPipe, "Pipe_Weapon"},
          {"Popper", Kind::Weapon, "Pebble Popper"},
          {"Corner", Kind::NormalPipe, "Pipe_Round_Left-Top_Normal"}});
  nextOffer = {{"Turn", Kind::NormalPipe, "Pipe_Round_Bottom-Left_Normal"},
               {"Bomb", Kind::Weapon, "Boomber"},
               {"Other", Kind::NormalPipe, "Pipe_Round_Top-Right_Normal"}};
  auto& tutorial = Add<LearnBasicsTutorial>();
  tutorial.id = std::string(TutorialController::kLearnBasics);
  controller.tutorialLogic = {&tutorial};
  controller.BeginTutorial(TutorialController::kLearnBasics);

  EXPECT_EQ(board.Movable(), (Names{"WeaponPipe"}));
  EXPECT_EQ(board.OpenCells(), std::vector<int>{2});
  EXPECT_TRUE(board.cells[2].highlighted);
  EXPECT_TRUE(controller.handLooping());
  Play(tutorial, {
                     {"WeaponPipe", 5, "DragWeaponPipeStep"},  // a closed cell: back to its slot
                     {"Popper", 1, "DragWeaponPipeStep"},      // locked: cannot be lifted
                     {"WeaponPipe", 2, "DragWeaponStep"},
                     {"Popper", 1, "DragNormalPipeStep"},
                     {"Corner", 7, "PressRefreshButton"},
                     {"Turn", 8, "PressRefreshButton"},  // drag is off while the button is pointed at
                     {"", 0, "DragBombStep"},
                     {"Bomb", 11, "DragNormalPipeStepPrepareCorner"},
                     {"Turn", 17, "PressBattleStep"},
                 });
  EXPECT_TRUE(board.dragDisabled);
  EXPECT_TRUE(board.OpenCells().empty());
  startAccepted = false;  // the setup screen refuses the start (an unfed weapon)
  Play(tutorial, {{"", 1, "PressBattleStep"}});
  EXPECT_FALSE(controller.IsTutorialCompleted(TutorialController::kLearnBasics));
  startAccepted = true;
  Play(tutorial, {{"", 1, ""}});
  EXPECT_TRUE(controller.IsTutorialCompleted(TutorialController::kLearnBasics));
  EXPECT_EQ(tutorial.weaponIndexPurchased, 2);
  // Every cell closed; of the pieces only the weapon pipe beside the water moves.
  EXPECT_TRUE(board.OpenCells().empty());
  EXPECT_EQ(board.Movable(), (Names{"WeaponPipe"}));
  EXPECT_FALSE(controller.handShown());
  EXPECT_FALSE(controller.IsInTutorial());
}

TEST_F(BoardTutorialsTest, WhileAPieceIsHeldTheHandHidesAndARefusedDropBringsItBack) {
  Offers({{"WeaponPipe", Kind::WeaponPipe, "Pipe_Weapon"}});
  auto& tutorial = Add<LearnBasicsTutorial>();
  ASSERT_TRUE(tutorial.BeginTutorial());
  bool shownWhileHeld = true;
  board.Named("WeaponPipe")->dragStart.Subscribe([&] { shownWhileHeld = controller.handShown(); });
  board.Drop("WeaponPipe", 9);
  EXPECT_FALSE(shownWhileHeld);
  EXPECT_TRUE(controller.handLooping());
  ASSERT_TRUE(controller.handDragStart());
  EXPECT_EQ(controller.handDragStart()->x, 100);  // from the slot again
}

// A reroll the coins do not cover is not given back; if the roll offers nothing
// new anyway, the next step finds nothing to place and ends the tutorial, unsaved.
TEST_F(BoardTutorialsTest, AFailedSelectEndsTheTutorialCleanlyAndUnsaved) {
  board.Put("Source", Kind::SourcePipe, "Source", 0);
  Offers({{"WeaponPipe", Kind::WeaponPipe, "Pipe_Weapon"},
          {"Popper", Kind::Weapon, "Pebble Popper"},
          {"Corner", Kind::NormalPipe, "Pipe_Round_Left-Top_Normal"}});
  auto& tutorial = Add<LearnBasicsTutorial>();
  tutorial.id = std::string(TutorialController::kLearnBasics);
  ASSERT_TRUE(tutorial.BeginTutorial());
  board.rerollAffordable = false;
  Play(tutorial, {{"WeaponPipe", 2, "DragWeaponStep"},
                  {"Popper", 1, "DragNormalPipeStep"},
                  {"Corner", 7, "PressRefreshButton"}});
  EXPECT_FALSE(reroll.interactable());
  Play(tutorial, {{"", 0, ""}});  // the roll brought nothing
  EXPECT_FALSE(controller.IsTutorialCompleted(TutorialController::kLearnBasics));
  EXPECT_FALSE(controller.handShown());
  EXPECT_FALSE(board.dragDisabled);
  EXPECT_EQ(board.Movable(), (Names{"WeaponPipe", "Popper", "Corner"}));
  EXPECT_FALSE(board.OpenCells().empty());
  EXPECT_FALSE(log.sink().entries.empty());
}

TEST_F(BoardTutorialsTest, FirstMergeStacksSwapsAndPlacesOnTheLearnBasicsBoard) {
  board.Put("Source", Kind::SourcePipe, "Source", 0);
  board.Put("WeaponPipe", Kind::WeaponPipe, "Pipe_Weapon", 2);
  board.Put("Popper", Kind::Weapon, "Pebble Popper", 1);
  board.Put("Bomb", Kind::Weapon, "Boomber", 11);
  for (auto& [id, cell] : board.cells) cell.closed = true;  // as the learn-basics finish left them
  Offers({{"Popper2", Kind::Weapon, "Pebble Popper"},
          {"Pipe2", Kind::WeaponPipe, "Pipe_Weapon_Top"},
          {"Popper3", Kind::Weapon, "Pebble Popper"}});
  nextOffer = {{"N1", Kind::NormalPipe, "Pipe_Round_Left-Top_Normal"},
               {"N2", Kind::NormalPipe, "Pipe_Round_Top-Right_Normal"},
               {"Pipe3", Kind::WeaponPipe, "Pipe_Weapon_Left"}};
  auto& tutorial = Add<FirstMergeTutorial>();
  tutorial.id = std::string(TutorialController::kFirstMerge);
  ASSERT_TRUE(tutorial.BeginTutorial());
  EXPECT_FALSE(battle.interactable());
  EXPECT_EQ(board.Movable(), (Names{"Popper2"}));  // the first shop weapon only
  Play(tutorial, {
                     {"Popper2", 1, "DragWeaponPipeStep"},  // stacked onto the weapon on cell 1
                     {"Pipe2", 12, "SwitchWeapons"},
                     {"Popper", 1, "SwitchWeapons"},  // back onto its own cell: no swap
                     {"Popper", 5, "SwitchWeapons"},  // a closed cell
                 });
  EXPECT_TRUE(board.Named("Bomb")->locked);  // relocked after each drop that did not swap
  EXPECT_TRUE(board.cells[12].closed);
  Play(tutorial, {
                     {"Popper", 11, "DragSecondWeaponStep"},
                     {"Popper3", 13, "PressRefreshButton"},
                     {"", 0, "DragLastWeaponPipeStep"},
                     {"Pipe3", 16, "PressBattleStep"},
                     {"", 1, ""},
                 });
  EXPECT_EQ(board.Named("Bomb")->piece.cellIndex, 1);
  EXPECT_EQ(board.Named("Popper")->piece.cellIndex, 11);
  EXPECT_TRUE(tutorial.ignor);
  EXPECT_TRUE(board.OpenCells().empty());
  EXPECT_EQ(board.Movable(),
            (Names{"WeaponPipe", "Popper", "Bomb", "Pipe2", "Popper3", "N1", "N2", "Pipe3"}));
  EXPECT_TRUE(controller.IsTutorialCompleted(TutorialController::kFirstMerge));
}

TEST_F(BoardTutorialsTest, SecondMergeMergesTheStacksAndCompletesTheTutorialLevel) {
  board.Put("Source", Kind::SourcePipe, "Source", 0);
  board.Put("Bomb", Kind::Weapon, "Boomber", 1);
  board.Put("Stack", Kind::Weapon, "Pebble Popper", 11);
  board.Put("Popper3", Kind::Weapon, "Pebble Popper", 13);
  Offers({{"Popper4", Kind::Weapon, "Pebble Popper"},
          {"Bomb2", Kind::Weapon, "Boomber"},
          {"N", Kind::NormalPipe, "Pipe_Round_Left-Top_Normal"}});
  controller.completedTutorials = {"LEARN_BASICS_TUTORIAL", "FIRST_MERGE_TUTORIAL"};
  auto& tutorial = Add<SecondMergeTutorial>();
  tutorial.id = std::string(TutorialController::kSecondMerge);
  ASSERT_TRUE(tutorial.BeginTutorial());
  Play(tutorial, {
                     {"Popper4", 13, "MergeUncommonWeapons"},
                     {"Popper3", 5, "MergeUncommonWeapons"},  // refused: back on 13, the hand resumes
                 });
  EXPECT_TRUE(controller.handLooping());
  Play(tutorial, {
                     {"Popper3", 11, "DragSecondWeaponStep"},
                     {"Bomb2", 1, "PressBattleStep"},
                     {"", 1, ""},
                 });
  EXPECT_TRUE(controller.HasCompletedTutorialLevel());
  EXPECT_TRUE(board.Named("Source")->locked);
}

TEST_F(BoardTutorialsTest, FirstMergeWithoutCellOneFinishesAtOnce) {
  board.cells.erase(1);
  Offers({{"Popper2", Kind::Weapon, "Pebble Popper"}});
  auto& tutorial = Add<FirstMergeTutorial>();
  tutorial.id = std::string(TutorialController::kFirstMerge);
  ASSERT_TRUE(tutorial.BeginTutorial());
  EXPECT_EQ(tutorial.currentStep(), "");
  EXPECT_TRUE(controller.IsTutorialCompleted(TutorialController::kFirstMerge));
}

}  // namespace
}  // namespace pg::test
