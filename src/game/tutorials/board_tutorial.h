#pragma once
// BoardTutorial: the step family of the board tutorials. Each tutorial is a table
// of steps run in order:
// - a drag step unlocks only the pieces its rule selects, opens and highlights its
//   target cell, closes every other open cell, loops the hand from the shown piece
//   to the target and moves on when that piece has landed as the step wants
//   (bought, arrived on the target, or displaced another piece);
// - a press step stops every drag, closes every cell, points at the reroll or the
//   battle button and moves on at its click; the battle click finishes the
//   tutorial only when the wave really starts.
// The hand hides while a piece is held and comes back after a refused drop.
// A step that finds no piece, cell or button ends the tutorial cleanly, unsaved.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_board.h"

namespace pg {

class BuildingSetupPanel;
class FeedbackButton;

class BoardTutorial : public Tutorial {
 public:
  struct Step {
    enum class Kind { Place, Move, Swap, PressRefresh, PressBattle };
    std::string name;
    Kind kind = Kind::Place;
    std::function<bool(const TutorialPiece&)> selects;  // drag steps
    bool firstOnly = false;                             // only the first match is movable
    std::function<std::optional<int>()> target;         // drag steps: the target cell
    // With no such cell the tutorial is finished (saved) instead of ended unsaved.
    bool finishWithoutTarget = false;
    int alsoClose = -1;            // a further cell closed after the walk
    std::function<void()> onDone;  // run when the step moves on
  };

  // Scene values; empty buttons are taken from the setup screen.
  Ref<FeedbackButton> refreshButton;
  Ref<FeedbackButton> battleButton;
  std::optional<int> targetPlacementCellData;  // the current step's target cell

  bool BeginTutorial() override;
  void FinishTutorial() override;

  // The running step's name; empty when none runs.
  std::string currentStep() const;
  std::vector<std::string> StepNames() const;

 protected:
  virtual std::vector<Step> Steps() const = 0;
  // Before the first step: the buttons' permissions.
  virtual void OnBegin();
  // The finish's unlock rule: which pieces stay movable.
  virtual bool StaysMovable(const TutorialPiece& piece) const = 0;
  void Unhook() override;
  void OnAborted() override;

  TutorialBoard* Board() const;
  BuildingSetupPanel* SetupPanel() const;
  FeedbackButton* Refresh() const;
  FeedbackButton* Battle() const;

 private:
  void RunStep(size_t index);
  void RunDragStep(const Step& step);
  void RunPressStep(const Step& step);
  void StepDone();
  bool Landed(const Step& step, uint64_t key) const;
  void Hook(uint64_t key, TutorialPieceEvent event, std::function<void()> listener);
  void HookClick(FeedbackButton& button, std::function<void()> listener);
  // Wraps a listener so it runs only while its step is the running one (a raise
  // works on a snapshot, so an unhooked listener may still be called once).
  std::function<void()> Guarded(std::function<void()> listener);
  void RestartHand(uint64_t key);
  void CloseEveryCell();
  void Close(int cell);

  struct PieceHook {
    uint64_t key;
    TutorialPieceEvent event;
    EventToken token;
  };
  Transient<std::vector<Step>> steps_;
  Transient<std::optional<size_t>> running_;
  Transient<unsigned> serial_ = 0u;
  Transient<uint64_t> shown_ = uint64_t{0};
  Transient<std::optional<uint64_t>> swapOccupant_;
  Transient<std::vector<PieceHook>> pieceHooks_;
  Transient<Ref<FeedbackButton>> clickButton_;
  Transient<EventToken> clickToken_;
  Transient<std::vector<int>> closedOpenCells_;  // open cells this tutorial closed
};

}  // namespace pg
