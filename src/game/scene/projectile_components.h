#pragma once
// The template factories of the projectile kinds. References to objects of the
// template are child paths.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterProjectileComponents(ComponentRegistry& registry);

}  // namespace pg
