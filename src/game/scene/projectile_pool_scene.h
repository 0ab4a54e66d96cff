#pragma once
// AddProjectilePool: places the weapons' projectile pool below the pool
// controller's object, one store per entry of the content's pool list, each
// filled from its projectile template. Build it while the tree is inactive, as
// the scene builder does: the pool makes its stores when it wakes. The content
// must outlive the scene.
#include "engine/object/scene.h"

namespace pg {

class ContentDatabase;
class ProjectilePool;

ProjectilePool& AddProjectilePool(Scene& scene, GameObject& poolControllerObject,
                                  const ContentDatabase& content);

}  // namespace pg
