#pragma once
// PhysicsWorld: the engine's 2D physics (one per Engine, a service of its registry). Each fixed
// step it moves the bodies, writes them back to their Transforms and finds trigger
// and collision contacts; the contacts are dispatched to IContactListener2D
// components after FixedUpdate. Trigger pairs are reported whenever one of the two is
// a trigger and not both are static. Queries see the Transforms as they are now and
// list their hits in the order the colliders were first enabled; objects waiting for
// destruction are not found. Result buffers hold handles: read them right away.
#include <memory>
#include <optional>
#include <span>

#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/service/engine_module.h"

namespace pg {

class Collider2D;
class Rigidbody2D;
namespace physics_detail {
struct Access;
struct WorldState;
}  // namespace physics_detail

class PhysicsWorld final : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity() const;  // (0, -9.81) unless set
  void SetGravity(Vec2 gravity);

  // Colliders containing the point / overlapping the circle, written to results (at
  // most its size); returns how many were written.
  int OverlapPoint(Vec2 point, std::span<Ref<Collider2D>> results, LayerMask mask = kAllLayers);
  int OverlapCircle(Vec2 centre, float radius, std::span<Ref<Collider2D>> results,
                    LayerMask mask = kAllLayers);
  // First collider along the ray within maxDistance; colliders that contain the origin
  // are not hit. Ties go to the earlier collider.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                      LayerMask mask = kAllLayers);

  // Colliders on two layers that ignore each other make neither trigger pairs nor
  // solid contacts (queries still see both). Every layer meets every layer unless
  // told otherwise; layers outside 0 to 31 always meet.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Brings bodies and shapes up to date with the Transforms; steps and queries do it
  // themselves, so callers rarely need it.
  void SyncTransforms();

  void OnPhysicsStep(float dt) override;
  void OnAfterFixedUpdate() override;

 private:
  friend struct physics_detail::Access;
  std::unique_ptr<physics_detail::WorldState> state_;
};

}  // namespace pg
