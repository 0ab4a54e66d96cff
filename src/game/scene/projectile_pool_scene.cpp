/*
 * Turns each entry of the content's pool list into a template object and hands its Projectile and
 * start size to the pool, in list order; the entry's third field starts empty.
 */
#include "game/scene/projectile_pool_scene.h"

#include "engine/content/prefab_factory.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/content/content_database.h"
#include "game/scene/game_components.h"
#include "game/weapons/projectile_pool.h"

namespace pg {

ProjectilePool& AddProjectilePool(Scene& scene, GameObject& poolControllerObject,
                                  const ContentDatabase& content) {
  ProjectilePool& pool =
      scene.CreateObject("ProjectilePool", &poolControllerObject).AddComponent<ProjectilePool>();
  // Set on the running engine's physics, so it covers everything on this layer, not just this
  // pool's objects.
  Engine::Current().physics().IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
  for (const ProjectilePoolEntry& entry : content.projectilePools()) {
    // The loader checked every template; a projectile component is on each root.
    GameObject& t = BuildTemplate(scene, *entry.projectile->record, GameComponents());
    t.SetLayer(kProjectileLayer);
    pool.poolsInfo.push_back({t.GetComponent<Projectile>(), entry.startSize, {}});
  }
  return pool;
}

}  // namespace pg
