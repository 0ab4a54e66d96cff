#include "game/flow/battle_state.h"

namespace pg {

void IBattle::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {}

void IBattle::Tick() {}

// The screens, music and controllers this state drives are not built yet.
void IBattle::OnEnter() {}

void IBattle::OnExit() {}

}  // namespace pg
