#pragma once
// AddProjectilePool: the weapons' projectile pool below the pool controller's
// object, one store per authored projectile template with its start size. The
// templates are built from the content's records into `scene`.
#include "engine/object/scene.h"

namespace pg {

class ContentDatabase;
class ProjectilePool;

ProjectilePool& AddProjectilePool(Scene& scene, GameObject& poolControllerObject, const ContentDatabase& content);

}  // namespace pg
