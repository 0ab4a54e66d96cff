#include "game/flow/menu_state.h"

namespace pg {

void IMenu::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {
  taskQueue = GetComponent<TaskQueue>();
}

void IMenu::Tick() {}

// The screens, music and controllers this state drives are not built yet.
void IMenu::OnEnter() {}

void IMenu::OnExit() {}

}  // namespace pg
