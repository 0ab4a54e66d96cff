#pragma once
// SimplePopup: shows its content for a while and hides it again (the setup
// screen's warnings). A second ShowPopup restarts the full time; a negative time
// keeps the content up until the next call. Disabling the popup's object hides
// the content at once.
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace pg {

class GameObject;

class SimplePopup : public ComponentOf<SimplePopup> {
 public:
  Ref<GameObject> content;

  void ShowPopup(float disableDelay);  // seconds of game time

 protected:
  void OnDisable() override;

 private:
  Routine Show(float disableDelay);
  void SetContentActive(bool active) const;
  Transient<RoutineHandle> routine_;
};

}  // namespace pg
