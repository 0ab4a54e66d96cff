/*
 * Ties a collider to the physics world: enabling registers it, disabling or destruction
 * unregisters it, and changed settings queue a rebuild instead of acting at once.
 */
#include "engine/physics/collider_2d.h"

#include "engine/log/log.h"
#include "engine/physics/physics_internal.h"
#include "engine/service/current_services.h"

namespace pg {

using physics_detail::Access;

// world_, record_ and order_ keep their defaults, so a copy belongs to no world until it is
// enabled itself.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
  if (world_) Access::state(*world_).Unregister(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  // Outside a world nothing is queued.
  if (world_ && record_) Access::state(*world_).Requeue(record_->watch);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Sync precedes the read of record_, so the answer reflects its result.
  if (world_) Access::state(*world_).Sync();
  return record_ && record_->attached ? record_->attached->rb : nullptr;
}

void Collider2D::OnEnable() {
  PhysicsWorld* world = FindService<PhysicsWorld>();
  if (!world) {
    log::Warning("Collider enabled with no engine running; it stays out of the physics world", this);
    return;
  }
  Access::state(*world).Register(*this, *world);
}

void Collider2D::OnDisable() {
  if (world_) Access::state(*world_).Unregister(*this);
}

}  // namespace pg
