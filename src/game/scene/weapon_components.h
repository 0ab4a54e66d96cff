#pragma once
// The template factories of the weapon components: Weapon and the seven shooter
// kinds. References to objects of the template are child paths.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterWeaponComponents(ComponentRegistry& registry);

}  // namespace pg
