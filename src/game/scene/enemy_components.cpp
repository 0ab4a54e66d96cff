#include "game/scene/enemy_components.h"

#include "game/enemies/health_manager.h"

namespace pg {
namespace {

void ReadHealthManager(HealthManager& h, const JsonReader& fields, const PrefabContext& prefab) {
  // Hit points come from the enemy's data or the wall's level at run time.
  if (auto point = fields.Find("healthBarPosition")) h.healthBarPosition = &prefab.Resolve(*point);
}

}  // namespace

void RegisterEnemyComponents(ComponentRegistry& registry) {
  registry.Register<HealthManager>("HealthManager", ReadHealthManager);
}

}  // namespace pg
