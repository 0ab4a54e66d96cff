#pragma once
// Template factories of the engine's own components (sprites, text, particles,
// box colliders), so authored templates can carry their looks and grab areas.
// Every field is optional and keeps the component's default when absent.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace pg
