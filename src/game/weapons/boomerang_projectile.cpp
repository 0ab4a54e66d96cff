/*
 * Steers a boomerang by turning its velocity a little each physics step. Move picks the point to
 * fly to, the target on the way out and the weapon on the way back; CurvedHeading bends the
 * heading toward it and Steer applies the turn limit. isReturning selects the leg: StartReturn
 * sets it, and coming within snapRange of the weapon ends the flight. Hits come separately,
 * through Impact.
 */
#include "game/weapons/boomerang_projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quat.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time.h"
#include "game/enemies/enemy.h"

namespace pg {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
  float r = degrees * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SignedAngle(Vec2 from, Vec2 to) {
  // Positive is counter-clockwise: from (1, 0) to (0, 1) gives 90 degrees.
  return std::atan2(from.x * to.y - from.y * to.x, Vec2::Dot(from, to)) / math::kDeg2Rad;
}

}  // namespace

void BoomerangProjectile::OnFired() {
  isReturning = false;
  side = 1;
  activeTurnRate_ = turnRate;
  sweepContacts_ = false;  // passes through: each contact is a hit of its own
  Projectile::OnFired();
}

void BoomerangProjectile::OnEnterPool() {
  isReturning = false;
  owner = nullptr;
  Projectile::OnEnterPool();
}

void BoomerangProjectile::StartReturn() {
  if (shouldDestroy || isReturning) return;
  // Checked before the leg changes, so a return never begins without a weapon to steer to.
  if (!owner.TryGet()) {
    ReturnToPool();
    return;
  }
  isReturning = true;
}

Vec2 BoomerangProjectile::CurvedHeading(Vec2 point, float towardSide) const {
  Vec2 v = point - Position2D();
  float d = v.Magnitude();
  if (d < 0.00001f) return {};
  Vec2 normal = Vec2{-v.y, v.x} / d;
  // With the default falloff the pull is full at curveRadiusMax or beyond and fades to zero at the
  // point. At 8 units the sideways part is 4 against 8 forward, about 27 degrees; at 4 units it is
  // 2 against 4.
  float k = falloff.Evaluate(1 - math::Clamp01(d / curveRadiusMax));
  Vec2 r = v + normal * (towardSide * curveStrength * k);
  return r.Magnitude() < 0.00001f ? Vec2{} : r.Normalized();
}

void BoomerangProjectile::Steer(Vec2 heading, float dt) {
  Rigidbody2D* body = rb();
  if (!body || heading.SqrMagnitude() == 0) return;
  Vec2 travel = body->velocity().Normalized();
  // A body at rest has no direction to turn from, so it takes the heading at once.
  if (travel.SqrMagnitude() == 0) travel = heading;
  // At 450 degrees per second a 0.02 s step turns by at most 9 degrees.
  float limit = activeTurnRate_ * dt;
  float turn = std::clamp(SignedAngle(travel, heading), -limit, limit);
  body->SetVelocity(Rotate(travel, turn) * speed);
}

void BoomerangProjectile::Move() {
  if (shouldDestroy) return;
  if (isReturning && InBuildingSetup()) {
    ReturnToPool();
    return;
  }
  const float dt = GameTime().deltaTime();
  if (GameObject* g = gfx.TryGet()) {
    Transform& t = g->transform();
    t.SetLocalRotation(t.localRotation() * Quat::FromZ(-spinSpeed * side * dt));
  }
  Enemy* target = targetEnemy.TryGet();
  Vec2 heading;
  if (isReturning) {
    GameObject* home = owner.TryGet();
    if (!home) {  // the weapon is gone: nothing to fly back to
      ReturnToPool();
      return;
    }
    heading = CurvedHeading(home->transform().position().xy(), side);
  } else {
    if (!target) return;  // keeps its velocity until the wall turns it home
    Vec2 aim = target->AimPoint();
    // The side follows the sign of the target's x: right of zero the path bows to its right,
    // otherwise to its left. The return keeps the last side.
    side = aim.x > 0 ? -1.0f : 1.0f;
    heading = CurvedHeading(aim, side);
    if (Rigidbody2D* body = rb(); body && body->velocity().SqrMagnitude() < 0.0001f)
      body->SetVelocity(heading * speed);
    // Stays in force for the rest of the flight, return included; OnFired resets it.
    if (aim.y < kCloseLineY) activeTurnRate_ = turnRateClose;
  }
  Steer(heading, dt);

  // Both pointers are live here: each leg has already left the method if its own was missing.
  Vec2 tracked = isReturning ? owner->transform().position().xy() : target->AimPoint();
  if (Vec2::Distance(Position2D(), tracked) > snapRange) return;
  if (!isReturning) {
    StartReturn();
    return;
  }
  isReturning = false;
  if (Rigidbody2D* body = rb()) body->SetVelocity({});
  // Marks the flight as over, so Impact ignores later contacts.
  exploded = true;
  ReturnToPool();
}

void BoomerangProjectile::Impact(Collider2D* other, bool useTimefailSafe) {
  if (shouldDestroy) return;
  if (useTimefailSafe) {
    // A turn-limited flight can circle a point it cannot reach: past its life it
    // turns home, and past twice its life it ends wherever it is.
    if (!isReturning)
      StartReturn();
    else if (GameTime().time() - bornAt > 2 * maxLife)
      ReturnToPool();
    return;
  }
  // Passes through: every enemy touched is hit once per contact.
  if (exploded || !other) return;
  if (Enemy* e = EnemyOf(other)) Strike(*e, {}, false, false);
}

}  // namespace pg
