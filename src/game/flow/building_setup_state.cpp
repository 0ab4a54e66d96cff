#include "game/flow/building_setup_state.h"

namespace pg {

void IBuildingSetup::Init(GameflowStatePropertiesManager* /*gameflowStatePropertiesManager*/) {}

void IBuildingSetup::Tick() {}

// The screens, music and controllers this state drives are not built yet.
void IBuildingSetup::OnEnter() {}

void IBuildingSetup::OnExit() {}

}  // namespace pg
