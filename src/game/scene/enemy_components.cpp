#include "game/scene/enemy_components.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "game/content/enemy_kinds.h"
#include "game/content/prefab_info.h"
#include "game/enemies/enemy.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/hit_flash_shader.h"

namespace pg {
namespace {

void ReadHealthManager(HealthManager& h, const JsonReader& fields, const PrefabContext& prefab) {
  // Hit points come from the enemy's data or the wall's level at run time.
  if (auto point = fields.Find("healthBarPosition")) h.healthBarPosition = &prefab.Resolve(*point);
}

void ReadEnemy(Enemy& e, const JsonReader& fields, const PrefabContext& prefab) {
  e.race = fields["race"].AsEnum<EnemyRace>();
  e.type = fields["type"].AsEnum<EnemyType>();
  // The content resolves the stats by name; BindEnemyTemplate hands them over.
  fields["stats"].AsString();
  if (auto aim = fields.Find("target")) e.target = &prefab.Resolve(*aim);
  if (auto c = fields.Find("collider")) prefab.ResolveComponent(*c, e.collider);
  if (auto a = fields.Find("animator")) prefab.ResolveComponent(*a, e.animator);
  auto nonNegative = [&](std::string_view key, float fallback) {
    const float v = fields.Float(key, fallback);
    if (!(v >= 0)) fields.FailAt(key, "must be 0 or more");
    return v;
  };
  e.knockBackForce = nonNegative("knockBackForce", e.knockBackForce);
  e.knockBackCooldown = nonNegative("knockBackCooldown", e.knockBackCooldown);
  e.stunDuration = nonNegative("stunDuration", e.stunDuration);
}

}  // namespace

void RegisterEnemyComponents(ComponentRegistry& registry) {
  RegisterHitFlashShader();
  registry.Register<HealthManager>("HealthManager", ReadHealthManager);
  registry.Register<Enemy>("Enemy", ReadEnemy);
}

void BindEnemyTemplate(GameObject& templateRoot, const EnemyPrefab& info) {
  if (auto* enemy = templateRoot.GetComponent<Enemy>()) enemy->stats = info.stats;
}

}  // namespace pg
