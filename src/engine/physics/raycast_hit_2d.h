#pragma once
// The first collider a ray meets: where, facing which way, and how far from the origin.
#include "engine/math/vec.h"
#include "engine/object/ref.h"

namespace pg {

class Collider2D;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;
  Vec2 normal;     // unit, pointing out of the collider
  float distance;  // world units from the ray's origin
};

}  // namespace pg
