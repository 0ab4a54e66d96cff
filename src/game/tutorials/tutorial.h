#pragma once
// Tutorial: base of every tutorial, a component under the tutorial controller's
// object, begun only through TutorialController::BeginTutorial. A step that can
// not find what it needs ends the tutorial through Abort: dim and hand off (when
// this tutorial owns them), nothing saved, an error logged.
#include <string>

#include "engine/object/component.h"

namespace pg {

class TutorialController;

class Tutorial : public Component {
 public:
  std::string id;  // scene value: the tutorial id

  // Starts the first step; false when the tutorial did not begin.
  virtual bool BeginTutorial() = 0;
  // Base body: the controller's inTutorial goes false. Overrides end with it.
  virtual void FinishTutorial();

 protected:
  TutorialController* Controller() const;
  // Ends the tutorial unsaved after a failed lookup; `what` names it in the log.
  void Abort(const char* what);
  // Undoes whatever the running step hooked or lifted; called by Abort.
  virtual void Unhook() {}
  // After Abort's unhooking: hand back what the tutorial held locked.
  virtual void OnAborted() {}
};

}  // namespace pg
