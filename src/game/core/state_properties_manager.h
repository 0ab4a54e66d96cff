#pragma once
// StatePropertiesManager: the flag holder on a StateMachine's own object. Concrete
// holders derive from it and add the flags their machine's conditions read.
#include "engine/object/component.h"

namespace pg {

class StatePropertiesManager : public ComponentOf<StatePropertiesManager> {
 public:
  virtual void ResetFlagsAndTriggers() {}
};

}  // namespace pg
