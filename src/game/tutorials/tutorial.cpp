/*
 * Supplies the shared ending of a tutorial: clearing the controller's running flag, and an abort
 * that logs, undoes the step and gives back the dim and the hand.
 */
#include "game/tutorials/tutorial.h"

#include "game/core/tov_log.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {

TutorialController* Tutorial::Controller() const { return TutorialController::Instance(); }

void Tutorial::FinishTutorial() {
  if (TutorialController* controller = Controller()) controller->inTutorial = false;
}

void Tutorial::Abort(const char* what) {
  TovLog::LogError(id + ": " + what + " not found; the tutorial ends unsaved", this);
  Unhook();
  OnAborted();
  if (TutorialController* controller = Controller()) {
    controller->ToggleDimmedBg(false, this);
    controller->RemoveTutorialHand(this);
  }
  // The qualified call runs the base body only, so an override's own finishing steps do not run on
  // an abort.
  Tutorial::FinishTutorial();
}

}  // namespace pg
