/*
 * Keeps one agent's path state, which NavSystem reads and updates as it does the walking. Warp and
 * Move bypass that and change the transform at once.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_system.h"
#include "engine/object/transform.h"
#include "engine/service/current_services.h"

namespace pg {

void NavAgent::SetDestination(Vec2 destination) {
  destination_ = destination;
  // Speed and the stopped flag are kept, so a new goal in mid-walk does not restart the
  // acceleration.
  hasPath_ = true;
  arrived_ = false;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  arrived_ = false;
  currentSpeed_ = 0;
  velocity_ = {};
}

float NavAgent::remainingDistance() const {
  return hasPath_ ? Vec2::Distance(destination_, position()) : 0.0f;
}

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) {
    currentSpeed_ = 0;
    velocity_ = {};
  }
}

void NavAgent::Warp(Vec2 position) {
  ResetPath();
  SetPosition(position);
}

void NavAgent::Move(Vec2 offset) { SetPosition(position() + offset); }

void NavAgent::OnEnable() {
  if (NavSystem* system = FindService<NavSystem>()) system->Enter(*this);
}

void NavAgent::OnDisable() {
  if (system_) system_->Leave(*this);
}

void NavAgent::OnDestroy() {
  // Leave clears system_, so this does nothing when OnDisable has already left.
  if (system_) system_->Leave(*this);
}

Vec2 NavAgent::position() const { return transform().position().xy(); }

void NavAgent::SetPosition(Vec2 p) {
  Transform& t = transform();
  t.SetPosition({p, t.position().z});
}

}  // namespace pg
