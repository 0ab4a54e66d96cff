/*
 * Builds the step tables that the board step family runs for three tutorials, and decides which
 * pieces stay movable once each one finishes. Press and Drag fill in a step, and each Steps()
 * lists them in running order. Later steps rely on where earlier ones left their pieces, so cell
 * numbers and order must change together. The callbacks run long after the table is built: those
 * that record progress write through a pointer to the tutorial, so the tutorial must outlive its
 * steps.
 */
#include "game/tutorials/board_tutorials.h"

#include "game/ui/feedback_button.h"

namespace pg {
namespace {

using Kind = BoardTutorial::Step::Kind;
using Piece = TutorialPiece;
using PieceKind = TutorialPieceKind;

constexpr const char* kPebblePopper = "Pebble Popper";
constexpr const char* kCornerAfterReroll = "Pipe_Round_Bottom-Left_Normal";

bool IsPipe(const Piece& p, PieceKind kind) { return p.kind == kind; }
// Bought weapons are left out, so a weapon placed by an earlier step is not offered again by a
// later shop step.
bool ShopWeapon(const Piece& p) { return p.kind == PieceKind::Weapon && !p.purchased; }
bool ShopWeaponPipe(const Piece& p) { return p.kind == PieceKind::WeaponPipe && !p.purchased; }

// The number is copied when the table is built, so changing a cell field afterwards does not move
// the target of a running tutorial.
std::function<std::optional<int>()> Cell(int cell) {
  return [cell] { return std::optional<int>(cell); };
}

// Leaves selects and target empty, since a press step has no piece to pick and no cell to open.
BoardTutorial::Step Press(const char* name, Kind kind) {
  BoardTutorial::Step step;
  step.name = name;
  step.kind = kind;
  return step;
}

// With firstOnly false every piece that passes selects can be dragged; with true just the first
// match can.
BoardTutorial::Step Drag(const char* name, Kind kind, std::function<bool(const Piece&)> selects,
                         bool firstOnly, std::function<std::optional<int>()> target) {
  BoardTutorial::Step step;
  step.name = name;
  step.kind = kind;
  step.selects = std::move(selects);
  step.firstOnly = firstOnly;
  step.target = std::move(target);
  return step;
}

void LockButton(FeedbackButton* button) {
  if (button) button->SetInteractable(false);
}

}  // namespace

// --- learn basics ---------------------------------------------------------

std::vector<BoardTutorial::Step> LearnBasicsTutorial::Steps() const {
  // Steps() is const, yet the onDone callbacks record progress in the tutorial's fields, hence the
  // cast.
  auto* self = const_cast<LearnBasicsTutorial*>(this);
  std::vector<Step> steps;
  // The target is worked out when the step asks for it, not when the table is built, because it
  // depends on where the board has its water. Without a board there is no target cell.
  steps.push_back(Drag(
      "DragWeaponPipeStep", Kind::Place, [](const Piece& p) { return IsPipe(p, PieceKind::WeaponPipe); },
      false,
      [self] {
        TutorialBoard* board = self->Board();
        return board ? board->WaterCellNeighbour() : std::nullopt;
      }));
  steps.push_back(Drag("DragWeaponStep", Kind::Place, ShopWeapon, false, Cell(1)));
  // Progress is set to a fixed value, not incremented: 1 after this weapon, 2 after the one
  // dragged to cell 11.
  steps.back().onDone = [self] { self->weaponIndexPurchased = 1; };
  steps.push_back(Drag(
      "DragNormalPipeStep", Kind::Place, [](const Piece& p) { return IsPipe(p, PieceKind::NormalPipe); },
      false, Cell(boardCellIndexForCornerPipe)));
  steps.back().onDone = [self] { self->normalPipeIndex = 1; };
  steps.push_back(Press("PressRefreshButton", Kind::PressRefresh));
  steps.push_back(Drag("DragBombStep", Kind::Place, ShopWeapon, false, Cell(11)));
  steps.back().onDone = [self] { self->weaponIndexPurchased = 2; };
  // Narrower than the earlier normal pipe step, which takes any normal pipe: here the id must
  // match too, so other normal pipes in the shop stay locked.
  steps.push_back(Drag(
      "DragNormalPipeStepPrepareCorner", Kind::Place,
      [](const Piece& p) { return IsPipe(p, PieceKind::NormalPipe) && p.id == kCornerAfterReroll; }, false,
      Cell(17)));
  steps.back().onDone = [self] { self->normalPipeIndex = 2; };
  steps.push_back(Press("PressBattleStep", Kind::PressBattle));
  return steps;
}

// Only the weapon pipe beside the water stays movable.
bool LearnBasicsTutorial::StaysMovable(const TutorialPiece& piece) const {
  TutorialBoard* board = Board();
  // With no board or no water neighbour this stays empty, and the test below then refuses every
  // piece.
  const std::optional<int> water = board ? board->WaterCellNeighbour() : std::nullopt;
  return water && board->Occupant(*water) == piece.key;
}

// --- first merge ----------------------------------------------------------

void FirstMergeTutorial::OnBegin() {
  // Locked before the base sets the buttons' permissions, so whatever the base decides for this
  // button is applied last.
  LockButton(Battle());
  BoardTutorial::OnBegin();
}

std::vector<BoardTutorial::Step> FirstMergeTutorial::Steps() const {
  auto* self = const_cast<FirstMergeTutorial*>(this);
  std::vector<Step> steps;
  // Several unbought weapons may match, but just the first can be dragged. This is the one step in
  // the three tables whose missing cell counts as a finished, saved tutorial.
  steps.push_back(Drag("MergeWeaponsStep", Kind::Place, ShopWeapon, true, Cell(1)));
  steps.back().finishWithoutTarget = true;
  steps.push_back(Drag("DragWeaponPipeStep", Kind::Place, ShopWeaponPipe, false,
                       Cell(boardCellIndexForSecondWeaponPipe)));
  // The piece is chosen by where it stands: cell 1 is where the first step put its weapon. It has
  // to displace the piece on cell 11, so changing that first target means changing this test as
  // well.
  steps.push_back(Drag(
      "SwitchWeapons", Kind::Swap, [](const Piece& p) { return p.cellIndex == 1; }, true, Cell(11)));
  // Cell 12 by default, the target of the weapon pipe step just before; it is closed on top of the
  // cells the step closes itself.
  steps.back().alsoClose = boardCellIndexForSecondWeaponPipe;
  steps.back().onDone = [self] { self->ignor = true; };
  steps.push_back(
      Drag("DragSecondWeaponStep", Kind::Place, ShopWeapon, false, Cell(boardCellIndexForSecondWeapon)));
  steps.push_back(Press("PressRefreshButton", Kind::PressRefresh));
  steps.push_back(Drag("DragLastWeaponPipeStep", Kind::Place, ShopWeaponPipe, false, Cell(16)));
  steps.push_back(Press("PressBattleStep", Kind::PressBattle));
  return steps;
}

bool FirstMergeTutorial::StaysMovable(const TutorialPiece& piece) const {
  return piece.kind != PieceKind::SourcePipe;
}

// --- second merge ---------------------------------------------------------

void SecondMergeTutorial::OnBegin() {
  LockButton(Battle());
  BoardTutorial::OnBegin();
}

std::vector<BoardTutorial::Step> SecondMergeTutorial::Steps() const {
  std::vector<Step> steps;
  steps.push_back(Drag(
      "MergeCommonWeaponsStep", Kind::Place,
      [](const Piece& p) { return ShopWeapon(p) && p.id == kPebblePopper; }, true,
      Cell(boardCellIndexForFirstMerge)));
  // Copied so the lambda needs no pointer to the tutorial. The stack built by the step above (cell
  // 13 by default) is found again by its cell, then moved to cell 11.
  const int from = boardCellIndexForFirstMerge;
  steps.push_back(Drag(
      "MergeUncommonWeapons", Kind::Move, [from](const Piece& p) { return p.cellIndex == from; }, true,
      Cell(boardCellIndexForSecondMerge)));
  steps.push_back(Drag("DragSecondWeaponStep", Kind::Place, ShopWeapon, false, Cell(1)));
  steps.push_back(Press("PressBattleStep", Kind::PressBattle));
  return steps;
}

bool SecondMergeTutorial::StaysMovable(const TutorialPiece& piece) const {
  return piece.kind != PieceKind::SourcePipe;
}

}  // namespace pg
