/*
 * Flies a bomb by tween instead of physics, deals its blast on landing and explodes a moment
 * later. OnFired starts the move and the spin, and the end of the move sequence calls Impact.
 * Impact strikes the enemies in range and schedules Explode, which plays the effects and returns
 * the bomb to its pool. The flags landed_, exploded and shouldDestroy keep a flight from landing
 * or exploding twice.
 */
#include "game/weapons/bomb_cannon_projectile.h"

#include <span>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/tween_extensions.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/enemies/enemy.h"
#include "game/vfx/particles_controller.h"

namespace pg {
namespace {

// Shared by every bomb: the blast query is read at once.
std::vector<Ref<Collider2D>>& BlastHits() {
  static std::vector<Ref<Collider2D>> hits(32);
  return hits;
}

}  // namespace

void BombCannonProjectile::OnFired() {
  if (Rigidbody2D* body = rb()) {
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // The tween sets the position from here on, so leftover velocity must not add to it.
    body->SetVelocity({});
  }
  if (Collider2D* c = coll()) c->SetEnabled(false);
  isMoving = false;
  isRotating = false;
  landed_ = false;
  // The resting pose is read once, before the first tween changes it, and OnEnterPool puts it back
  // for the next flight.
  if (GameObject* g = gfx.TryGet(); g && !gfxRestKnown_) {
    gfxRestKnown_ = true;
    gfxRestScale_ = g->transform().localScale();
    gfxRestRotation_ = g->transform().localRotation();
  }
  StartFlight();
  StartSpin();
  Vibrations::VibrateTiny();
}

void BombCannonProjectile::StartFlight() {
  TweenExtensions::KillIfActive(moveSequence_);
  Enemy* target = targetEnemy.TryGet();
  Vec3 here = transform().position();
  Vec3 to = target ? target->transform().position() : here;
  to.z = 0;
  // At speed 8 a target 12 units away is reached in 1.5 s; with no target the distance is 0 and
  // the bomb lands where it is.
  float duration = Vec2::Distance(here.xy(), to.xy()) / bombSpeed;
  Sequence seq = tween::MakeSequence();
  seq.Append(tween::Move(transform(), to, duration).SetEase(movementCurve));
  if (GameObject* g = gfx.TryGet()) seq.Join(tween::Scale(g->transform(), maxScale, duration).SetEase(scaleCurve));
  // OnKill runs after completion as well as after a kill: the one place the bomb lands.
  Ref<BombCannonProjectile> self(this);
  // The flight number is captured because a reused bomb is still alive: a late callback from an
  // earlier flight would otherwise land the new one.
  uint32_t thisFlight = flight();
  seq.OnKill([self, thisFlight] {
    BombCannonProjectile* bomb = self.TryGet();
    if (!bomb || bomb->flight() != thisFlight || bomb->shouldDestroy) return;
    bomb->isMoving = false;
    bomb->Impact(nullptr, false);
  });
  moveSequence_ = seq;
  isMoving = true;
}

void BombCannonProjectile::StartSpin() {
  TweenExtensions::KillIfActive(rotateTweener_);
  GameObject* g = gfx.TryGet();
  if (!g) return;
  isRotating = true;
  float turn = Engine::Current().random().Value() < 0.5f ? 360.0f : -360.0f;
  // Relative and incremental, so each loop goes on from the last angle; with rotationSpeed 10 one
  // turn takes 1 s.
  rotateTweener_ = tween::LocalRotate(g->transform(), {0, 0, turn}, rotationSpeed / 10, RotateMode::FastBeyond360)
                       .SetRelative()
                       .SetEase(Ease::Linear)
                       .SetLoops(-1, LoopType::Incremental);
}

void BombCannonProjectile::Move() {
  if (shouldDestroy || InBattle()) return;
  // Out of battle the bomb lands at once where it is.
  if (isMoving) {
    isMoving = false;
    // Killing the sequence fires its OnKill callback, and that is what lands the bomb here.
    TweenExtensions::KillIfActive(moveSequence_);
  }
  if (isRotating) {
    isRotating = false;
    TweenExtensions::KillIfActive(rotateTweener_);
  }
}

void BombCannonProjectile::Impact(Collider2D*, bool) {
  if (shouldDestroy || exploded || landed_) return;
  // Set before any damage is dealt, so a further Impact during the strikes returns at once.
  landed_ = true;
  std::vector<Ref<Collider2D>>& hits = BlastHits();
  // The query fills at most the 32 slots of the shared buffer.
  int n = Engine::Current().physics().OverlapCircle(Position2D(), kBlastRadius, std::span(hits));
  // Each enemy once, however many colliders it has; the list is read before any damage lands.
  std::vector<Enemy*> struck;
  for (int i = 0; i < n; ++i) {
    Enemy* e = EnemyOf(hits[static_cast<size_t>(i)]);
    if (e && std::find(struck.begin(), struck.end(), e) == struck.end()) struck.push_back(e);
  }
  Ref<BombCannonProjectile> self(this);
  for (Enemy* e : struck) {
    Strike(*e, {}, true, false);
    // A strike can end in the bomb being destroyed or pooled, so both are checked before its
    // members are used again.
    if (!self.TryGet() || shouldDestroy) return;
  }
  float delay = Engine::Current().random().Range(0.0f, 0.1f);
  // If the routine cannot start, the bomb explodes now; otherwise it would never get back to its
  // pool.
  if (!StartRoutine(*this, ExplodeAfter(delay))) Explode();
}

Routine BombCannonProjectile::ExplodeAfter(float seconds) {
  co_await WaitSeconds(seconds);
  Explode();
}

void BombCannonProjectile::Explode() {
  if (shouldDestroy) return;
  Vec3 at = transform().position();
  if (ParticlesController* particles = ParticlesController::instance())
    particles->PlayAt(TypeOfParticleToEmit::BombExplode, at, {}, 1.5f);
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound("sfx_explosion", Engine::Current().random().Range(0.9f, 1.1f), -1, -1);
  Vibrations::VibrateMedium();
  exploded = true;
  OnImpact(nullptr);  // only the hit callback: settles the target's area booking
  ReturnToPool();
}

void BombCannonProjectile::OnEnterPool() {
  // The spin loops for ever: it ends here, so spins never pile up on a reused bomb.
  isMoving = false;
  isRotating = false;
  TweenExtensions::KillIfActive(moveSequence_);
  TweenExtensions::KillIfActive(rotateTweener_);
  // Restored after both tweens are killed, so neither can write over the resting pose.
  if (GameObject* g = gfx.TryGet(); g && gfxRestKnown_) {
    g->transform().SetLocalScale(gfxRestScale_);
    g->transform().SetLocalRotation(gfxRestRotation_);
  }
  Projectile::OnEnterPool();
}

}  // namespace pg
