/*
 * Each setting lives in the component's own field and, while record_ is set, in a Box2D body too.
 * Setters update the field first and then the body, so they work in or out of the world. Enabling
 * registers the component with the current PhysicsWorld; disabling or destroying it unregisters
 * it.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_internal.h"
#include "engine/service/current_services.h"

namespace pg {

using physics_detail::Access;
using physics_detail::FromB2;
using physics_detail::ToB2;

// Reads the velocity through the getter because other.velocity_ goes stale while a body is
// simulated. The world, record and pending move keep their defaults, so the copy starts
// unregistered.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentOf(other),
      type_(other.type_),
      gravityScale_(other.gravityScale_),
      velocity_(other.velocity()) {}

Rigidbody2D::~Rigidbody2D() {
  if (world_) Access::state(*world_).Unregister(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (!record_) return;
  record_->body->SetType(physics_detail::ToB2(type));
  Access::state(*world_).structureDirty = true;
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (record_) record_->body->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const {
  return record_ ? FromB2(record_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  // A NaN or infinite component drops the whole call and the old velocity stays.
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
  velocity_ = velocity;
  if (record_) record_->body->SetLinearVelocity(ToB2(velocity));
}

Vec2 Rigidbody2D::position() const {
  return record_ ? FromB2(record_->body->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::MovePosition(Vec2 p) {
  hasMove_ = true;
  moveTarget_ = p;
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld* world = FindService<PhysicsWorld>();
  if (!world) {
    log::Warning("Rigidbody enabled with no engine running; it stays out of the physics world", this);
    return;
  }
  Access::state(*world).Register(*this, *world);
}

void Rigidbody2D::OnDisable() {
  if (world_) Access::state(*world_).Unregister(*this);
  // A move still pending is forgotten, so it cannot fire after a later enable.
  hasMove_ = false;
}

}  // namespace pg
