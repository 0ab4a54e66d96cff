/*
 * Shows the content from a routine whose handle is kept, so a new call or a disable can cancel the
 * pending hide.
 */
#include "game/ui/simple_popup.h"

#include "engine/object/game_object.h"

namespace pg {

void SimplePopup::SetContentActive(bool active) const {
  if (GameObject* c = content.TryGet()) c->SetActive(active);
}

void SimplePopup::ShowPopup(float disableDelay) {
  // Without this stop, a 3 s popup shown again after 2 s would be hidden 1 s later by the old
  // routine.
  if (routine_) {
    StopRoutine(routine_);
    routine_ = RoutineHandle{};
  }
  SetContentActive(false);
  routine_ = StartRoutine(*this, Show(disableDelay));
}

Routine SimplePopup::Show(float disableDelay) {
  SetContentActive(true);
  if (disableDelay < 0) co_return;
  co_await WaitSeconds(disableDelay);
  SetContentActive(false);
}

void SimplePopup::OnDisable() {
  if (routine_) StopRoutine(routine_);
  routine_ = RoutineHandle{};
  SetContentActive(false);
}

}  // namespace pg
