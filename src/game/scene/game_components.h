#pragma once
// The factories of the game's components for template data. Each subsystem adds
// a Register...Components(ComponentRegistry&) function for its components and
// calls it from RegisterGameComponents (game_components.cpp); registration is
// explicit because the game is a static library and self-registering globals in
// unreferenced files would be dropped by the linker.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterGameComponents(ComponentRegistry& registry);
// The registry with every game component, filled on first use.
const ComponentRegistry& GameComponents();

}  // namespace pg
