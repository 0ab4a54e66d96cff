/*
 * Runs a scripted tutorial on the board as a list of steps, each a piece to drag or a button to
 * press. BeginTutorial takes the list and starts step 0; RunStep drops the previous step's
 * listeners and sets up the next, whose listeners call StepDone to move on. A serial number makes
 * listeners of a past step do nothing. The run ends in FinishTutorial, or in OnAborted, which
 * gives the board back.
 */
#include "game/tutorials/board_tutorial.h"

#include "engine/ui/rect_transform.h"
#include "game/core/tov_log.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

using Kind = BoardTutorial::Step::Kind;

TutorialBoard* BoardTutorial::Board() const {
  TutorialController* controller = Controller();
  return controller ? controller->board : nullptr;
}

BuildingSetupPanel* BoardTutorial::SetupPanel() const {
  return PanelController::GetPanel<BuildingSetupPanel>();
}

// A button set on the tutorial itself wins over the setup panel's.
FeedbackButton* BoardTutorial::Refresh() const {
  if (FeedbackButton* own = refreshButton.TryGet()) return own;
  BuildingSetupPanel* panel = SetupPanel();
  return panel ? panel->reRollButton.TryGet() : nullptr;
}

FeedbackButton* BoardTutorial::Battle() const {
  if (FeedbackButton* own = battleButton.TryGet()) return own;
  BuildingSetupPanel* panel = SetupPanel();
  return panel ? panel->battleButton.TryGet() : nullptr;
}

std::string BoardTutorial::currentStep() const { return running_ ? steps_[*running_].name : std::string(); }

std::vector<std::string> BoardTutorial::StepNames() const {
  std::vector<std::string> names;
  for (const Step& step : Steps()) names.push_back(step.name);
  return names;
}

// Both buttons are withheld from the start; RunPressStep gives each back when its step comes.
void BoardTutorial::OnBegin() {
  if (BuildingSetupPanel* panel = SetupPanel()) {
    panel->SetRerollTogglingPermission(false);
    panel->SetBattleBtnTogglingPermission(false);
  }
}

bool BoardTutorial::BeginTutorial() {
  // The steps use the board without checking for it, so a run must not start without one.
  if (!Board()) {
    Abort("the board");
    return false;
  }
  steps_ = Steps();
  OnBegin();
  RunStep(0);
  return true;
}

// Unhook comes first, so nothing from the last step can fire while this one is set up. An index
// past the end only clears running_ and leaves the board as it is; it does not call
// FinishTutorial.
void BoardTutorial::RunStep(size_t index) {
  Unhook();
  ++serial_;
  if (index >= steps_.size()) {
    running_ = std::nullopt;
    return;
  }
  running_ = index;
  const Step& step = steps_[index];
  if (step.kind == Kind::PressRefresh || step.kind == Kind::PressBattle)
    RunPressStep(step);
  else
    RunDragStep(step);
}

void BoardTutorial::StepDone() {
  if (!running_) return;
  const size_t index = *running_;
  if (TutorialBoard* board = Board(); board && targetPlacementCellData)
    board->ToggleTutorialHighlight(*targetPlacementCellData, false);
  // Runs while running_ still names this step, before the next one is set up.
  if (steps_[index].onDone) steps_[index].onDone();
  RunStep(index + 1);
}

// Locks the pieces, picks the target, closes the other cells, shows the hand and then hooks the
// events. Needs a board.
void BoardTutorial::RunDragStep(const Step& step) {
  TutorialBoard& board = *Board();
  // The pieces: only the selected ones can be lifted; the hand shows the last
  // (or the only one, for a "first" rule).
  std::optional<uint64_t> shown;
  for (const TutorialPiece& piece : board.Pieces()) {
    // With two selected pieces, a firstOnly step frees the first, locks the second and shows the
    // hand on the first; without it both are free and the hand shows the second.
    const bool movable = step.selects(piece) && !(step.firstOnly && shown);
    board.SetLocked(piece.key, !movable);
    if (movable) shown = piece.key;
  }
  const std::optional<int> target = step.target ? step.target() : std::nullopt;
  if (!target || !board.HasCell(*target)) {
    // For such a step a missing target means the tutorial is complete, not broken.
    if (step.finishWithoutTarget) {
      FinishTutorial();
      return;
    }
    Abort("the target cell");
    return;
  }
  if (!shown) {
    Abort("a building to place");
    return;
  }
  targetPlacementCellData = target;
  // The target is forced open even if it was closed, and every other open cell is closed, leaving
  // one place to drop on.
  for (int cell : board.CellIds()) {
    if (cell == *target) {
      board.ToggleTutorialHighlight(cell, true);
      board.ForceToggleIsAvailable(cell, true);
    } else if (board.IsAvailable(cell)) {
      Close(cell);
    }
  }
  // Comes after the loop, so it wins even over the target's forced opening.
  if (step.alsoClose >= 0 && board.HasCell(step.alsoClose)) Close(step.alsoClose);
  shown_ = *shown;
  RestartHand(*shown);

  const uint64_t key = *shown;
  // A swap onto an empty cell (a rebuilt board) is a plain move.
  const std::optional<uint64_t> occupant = step.kind == Kind::Swap ? board.Occupant(*target) : std::nullopt;
  const bool swaps = occupant && *occupant != key;
  if (swaps) {
    // The occupant is unlocked only while the dragged piece is held, so the player cannot lift it
    // on its own. The step ends on the Switch event; a drag that ends without one just locks it
    // again.
    swapOccupant_ = occupant;
    Hook(key, TutorialPieceEvent::Switch, [this] { StepDone(); });
    Hook(key, TutorialPieceEvent::DragStart, [this] {
      if (TutorialBoard* b = Board(); b && swapOccupant_) b->SetLocked(*swapOccupant_, false);
    });
    Hook(key, TutorialPieceEvent::DragEnd, [this] {
      if (TutorialBoard* b = Board(); b && swapOccupant_) b->SetLocked(*swapOccupant_, true);
    });
  } else {
    swapOccupant_ = std::nullopt;
    // Points into steps_, so the list must not change while the step's listeners are live.
    const Step* self = &step;
    Hook(key, TutorialPieceEvent::DragEnd, [this, self, key] {
      if (Landed(*self, key)) StepDone();
    });
  }
  // The hand hides while the piece is held and comes back unless it landed.
  Hook(key, TutorialPieceEvent::DragStart, [this] {
    if (TutorialController* c = Controller()) c->StopMoveHandRoutine();
  });
  // Hooked after the landing check: once that has called StepDone, the serial has moved on and
  // this listener does nothing, so the hand does not return for a finished step.
  Hook(key, TutorialPieceEvent::DragEnd, [this, key] { RestartHand(key); });
}

// A Place step is done once the piece is purchased, in whichever cell; other drag steps need it in
// the target cell. A piece no longer on the board has not landed.
bool BoardTutorial::Landed(const Step& step, uint64_t key) const {
  const TutorialBoard* board = Board();
  const std::optional<TutorialPiece> piece = board ? board->Piece(key) : std::nullopt;
  if (!piece) return false;
  if (step.kind == Kind::Place) return piece->purchased;
  return targetPlacementCellData && piece->cellIndex == *targetPlacementCellData;
}

// Called when the step starts and after each drag. The positions are read afresh, so the hand
// starts from where the piece now lies.
void BoardTutorial::RestartHand(uint64_t key) {
  TutorialController* controller = Controller();
  TutorialBoard* board = Board();
  if (!controller || !board || !running_ || !targetPlacementCellData) return;
  const Step& step = steps_[*running_];
  if (Landed(step, key)) return;
  const std::optional<TutorialPiece> piece = board->Piece(key);
  const std::optional<Vec3> cell = board->CellPosition(*targetPlacementCellData);
  if (piece && cell) controller->MoveTutorialHand(piece->position, *cell, this);
}

void BoardTutorial::Close(int cell) {
  TutorialBoard& board = *Board();
  // Noted before closing, so that an abort can open it again. A cell already closed is not noted
  // and stays closed.
  if (board.IsAvailable(cell)) closedOpenCells_.push_back(cell);
  board.ForceToggleIsAvailable(cell, false);
}

void BoardTutorial::CloseEveryCell() {
  TutorialBoard& board = *Board();
  for (int cell : board.CellIds()) {
    board.ToggleTutorialHighlight(cell, false);
    Close(cell);
  }
}

// An aborted tutorial leaves the board playable: the cells it closed open again,
// every piece but the source moves, and both buttons are the screen's again.
void BoardTutorial::OnAborted() {
  running_ = std::nullopt;
  if (BuildingSetupPanel* panel = SetupPanel()) {
    panel->SetRerollTogglingPermission(true);
    panel->SetBattleBtnTogglingPermission(true);
  }
  TutorialBoard* board = Board();
  if (!board) return;
  for (int cell : board->CellIds()) board->ToggleTutorialHighlight(cell, false);
  for (int cell : closedOpenCells_) board->ForceToggleIsAvailable(cell, true);
  // Emptied so that a later abort does not open these cells a second time.
  closedOpenCells_.clear();
  for (const TutorialPiece& piece : board->Pieces())
    board->SetLocked(piece.key, piece.kind == TutorialPieceKind::SourcePipe);
  board->SetDragDisabled(false);
}

// Frees one button, blocks all dragging, closes the board and points the hand at the button. Needs
// a board.
void BoardTutorial::RunPressStep(const Step& step) {
  const bool refresh = step.kind == Kind::PressRefresh;
  FeedbackButton* button = refresh ? Refresh() : Battle();
  if (!button) {
    Abort(refresh ? "the reroll button" : "the battle button");
    return;
  }
  TutorialBoard& board = *Board();
  BuildingSetupPanel* panel = SetupPanel();
  if (panel) {
    if (refresh) {
      panel->SetRerollTogglingPermission(true);
      // Given back only as far as the coins reach: an unpaid reroll offers nothing new.
      panel->ToggleReRollButton(board.CanAffordReroll());
    } else {
      panel->SetBattleBtnTogglingPermission(true);
    }
  } else {
    // With no panel to hold the permission, the button is set directly: battle is pressable, a
    // reroll only if the coins reach.
    button->SetInteractable(!refresh || board.CanAffordReroll());
  }
  board.SetDragDisabled(true);
  if (TutorialController* controller = Controller()) {
    controller->RemoveTutorialHand(this);
    CloseEveryCell();
    if (const RectTransform* rect = button->GetComponent<RectTransform>()) {
      controller->MoveTutorialHand(*rect, this);
      controller->AnimateTutorialHand(TutorialHandDirection::PointDown, TutorialHandAnimation::Point, this);
    }
  }
  if (refresh) {
    HookClick(*button, [this] {
      // The reroll is withheld again after its one press, and dragging returns before StepDone
      // because the next step may be a drag.
      if (BuildingSetupPanel* p = SetupPanel()) p->SetRerollTogglingPermission(false);
      if (TutorialBoard* b = Board()) b->SetDragDisabled(false);
      StepDone();
    });
  } else {
    HookClick(*button, [this] {
      // With no controller or no waveStarting set, the press finishes the tutorial at once.
      TutorialController* controller = Controller();
      // A refused start (no fed weapon, a warning first) keeps the tutorial waiting.
      if (controller && controller->waveStarting && !controller->waveStarting()) return;
      FinishTutorial();
    });
  }
}

// Remembers the serial at hooking time: a listener made at serial 5 is skipped once the serial is
// 6, even if an event already under way still calls it.
std::function<void()> BoardTutorial::Guarded(std::function<void()> listener) {
  const unsigned serial = serial_;
  return [this, serial, listener = std::move(listener)] {
    if (serial_ == serial) listener();
  };
}

void BoardTutorial::Hook(uint64_t key, TutorialPieceEvent event, std::function<void()> listener) {
  TutorialBoard* board = Board();
  if (!board) return;
  const EventToken token = board->Subscribe(key, event, Guarded(std::move(listener)));
  // An empty token is not stored, so Unhook gives back real subscriptions only.
  if (token) pieceHooks_.push_back({key, event, token});
}

void BoardTutorial::HookClick(FeedbackButton& button, std::function<void()> listener) {
  clickButton_ = Ref<FeedbackButton>(button);
  clickToken_ = button.onClick.Subscribe(Guarded(std::move(listener)));
}

// Also raises the serial, so listeners are dead even where the board or button is gone and cannot
// be unsubscribed from.
void BoardTutorial::Unhook() {
  if (TutorialBoard* board = Board())
    for (const PieceHook& hook : pieceHooks_) board->Unsubscribe(hook.key, hook.event, hook.token);
  pieceHooks_.clear();
  if (FeedbackButton* button = clickButton_.TryGet(); button && clickToken_)
    button->onClick.Unsubscribe(clickToken_);
  clickButton_ = Ref<FeedbackButton>();
  clickToken_ = EventToken{};
  ++serial_;
}

// Listeners go first, so that closing cells and locking pieces cannot advance a step. StaysMovable
// decides which pieces the player may still move.
void BoardTutorial::FinishTutorial() {
  Unhook();
  running_ = std::nullopt;
  if (BuildingSetupPanel* panel = SetupPanel()) panel->SetRerollTogglingPermission(true);
  if (TutorialBoard* board = Board()) {
    CloseEveryCell();
    for (const TutorialPiece& piece : board->Pieces()) board->SetLocked(piece.key, !StaysMovable(piece));
  }
  if (TutorialController* controller = Controller()) {
    controller->RemoveTutorialHand(this);
    // Saved before the base class ends the tutorial, which comes last.
    controller->SaveTutorial(*this);
  }
  Tutorial::FinishTutorial();
}

}  // namespace pg
