#pragma once
// The template factories of the enemy components built so far. References to
// objects of the template are child paths.
#include "engine/content/component_registry.h"

namespace pg {

struct EnemyPrefab;

void RegisterEnemyComponents(ComponentRegistry& registry);

// Hands an enemy template the stats the content resolved for it.
void BindEnemyTemplate(GameObject& templateRoot, const EnemyPrefab& info);

}  // namespace pg
