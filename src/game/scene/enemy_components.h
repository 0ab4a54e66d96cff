#pragma once
// The template factories of the enemy components built so far. References to
// objects of the template are child paths.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterEnemyComponents(ComponentRegistry& registry);

}  // namespace pg
