#pragma once
// The template factories of the weapon components: Weapon and the seven shooter
// kinds. Only the fields used so far are read; the others stay authored data.
#include "engine/content/component_registry.h"

namespace pg {

void RegisterWeaponComponents(ComponentRegistry& registry);

}  // namespace pg
