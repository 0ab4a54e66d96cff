/*
 * Steers the rocket by velocity and picks one of two endings by whether the target still resolves.
 * With a target, Move calls Impact once the rocket is within snapRange; without one, Move enables
 * the collider and Impact hands the contact to the base class. The pool hook clears what the
 * flight left behind.
 */
#include "game/weapons/shove_shooter_projectile.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/tween_extensions.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/enemies/enemy.h"
#include "game/vfx/particles_controller.h"

namespace pg {
namespace {

Vec2 MoveTowards(Vec2 current, Vec2 goal, float maxDelta) {
  Vec2 d = goal - current;
  float m = d.Magnitude();
  // Returning goal when the step reaches it prevents overshoot and keeps d / m from dividing by
  // zero.
  return m <= maxDelta || m == 0 ? goal : current + d / m * maxDelta;
}

}  // namespace

void ShoveShooterProjectile::OnFired() {
  Vibrations::VibrateTiny();
  TweenExtensions::KillIfActive(rotateTween_);
  enemyTarget = targetEnemy;
  GameObject* g = sprite.TryGet();
  Enemy* target = targetEnemy.TryGet();
  if (!g || !target) return;
  Vec2 offset = target->AimPoint() - Position2D();
  // The sprite's nose points up at angle 0, hence the -90: a target straight above gives 90 - 90 =
  // 0.
  float angle = std::atan2(offset.y, offset.x) / math::kDeg2Rad - 90;
  rotateTween_ = tween::Rotate(g->transform(), {0, 0, angle}, rotateTime).SetEase(Ease::OutSine).SetLink(gameObject());
}

void ShoveShooterProjectile::Move() {
  if (shouldDestroy) return;
  if (!InBattle()) {
    ReturnToPool();
    return;
  }
  Rigidbody2D* body = rb();
  Enemy* target = enemyTarget.TryGet();
  if (!target) {
    if (Collider2D* c = col.TryGet()) c->SetEnabled(true);
    return;
  }
  if (!body) return;
  Vec2 to = target->transform().position().xy() - Position2D();
  Vec2 desired = to.Normalized() * maxSpeed;
  // Limits the change of the whole velocity vector, so the rocket curves instead of turning
  // instantly. With the defaults, a 0.02 s step adds at most 0.5, reaching 12 from rest in 0.48 s.
  body->SetVelocity(MoveTowards(body->velocity(), desired, acceleration * GameTime().deltaTime()));
  if (to.Magnitude() <= snapRange) {
    Impact(nullptr, false);
    if (Rigidbody2D* b = rb()) b->SetVelocity({});
  }
}

void ShoveShooterProjectile::Impact(Collider2D* other, bool useTimefailSafe) {
  if (shouldDestroy) return;
  Enemy* target = targetEnemy.TryGet();
  if (!target) {
    Projectile::Impact(other, false);
    // A spent contact shot still ends at its fail-safe.
    if (useTimefailSafe && !shouldDestroy) ReturnToPool();
    return;
  }
  if (exploded) return;
  // Strike may destroy this rocket, so the reference must be tested before any member is read
  // again.
  Ref<ShoveShooterProjectile> self(this);
  Strike(*target, transform().up().xy(), false, true);
  if (!self.TryGet() || shouldDestroy) return;
  exploded = true;
  OnImpact(nullptr);
  ReturnToPool();
}

void ShoveShooterProjectile::OnImpact(Enemy* enemy) {
  Projectile::OnImpact(enemy);
  if (ParticlesController* particles = ParticlesController::instance())
    particles->PlayAt(TypeOfParticleToEmit::BombExplode, transform().position(), {}, 0.5f);
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound("sfx_impactHeavy", Engine::Current().random().Range(0.8f, 1.1f), 0.1f, 0.2f);
}

void ShoveShooterProjectile::OnEnterPool() {
  TweenExtensions::KillIfActive(rotateTween_);
  enemyTarget = nullptr;
  Projectile::OnEnterPool();
}

}  // namespace pg
