/*
 * Throws a dagger that hits one enemy and then homes on others in turn. On the first leg it keeps
 * its launch velocity and hits by contact; from the first ricochet on, Move steers it and calls
 * Impact once it is close enough. Impact settles the hit, picks the next enemy and restarts the
 * leg's clock. The ricochet counter decides which of the two modes applies, and OnEnterPool sets
 * it back to zero.
 */
#include "game/weapons/dagger_projectile.h"

#include <algorithm>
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
#include "game/enemies/enemy_wave_controller.h"

namespace pg {

void DaggerProjectile::OnFired() {
  Vibrations::VibrateTiny();
  TweenExtensions::KillIfActive(rotateTween_);
  GameObject* g = sprite.TryGet();
  GameObject* aim = targetPos.TryGet();
  // A live enemy overrides targetPos; its own target object is preferred, and the enemy itself is
  // the fallback.
  if (Enemy* target = targetEnemy.TryGet()) aim = target->target.TryGet() ? target->target.get() : &target->gameObject();
  if (!g || !aim) return;
  Vec2 offset = aim->transform().position().xy() - Position2D();
  // The 90 degrees are taken off because zero rotation faces up: a target straight above gives 0,
  // one to the right gives -90.
  float angle = std::atan2(offset.y, offset.x) / math::kDeg2Rad - 90;
  rotateTween_ = tween::Rotate(g->transform(), {0, 0, angle}, rotateTime).SetEase(Ease::OutSine).SetLink(gameObject());
}

void DaggerProjectile::UpdateOverride() {
  if (!targetEnemy.TryGet() || !InBattle()) {
    ReturnToPool();
    return;
  }
  // Each leg has its own time limit (bornAt restarts at every ricochet).
  if (!useTimeFailSafe && GameTime().time() - bornAt > maxLife) ReturnToPool();
}

void DaggerProjectile::Move() {
  if (shouldDestroy || count == 0) return;
  Enemy* target = targetEnemy.TryGet();
  Rigidbody2D* body = rb();
  if (!target || !body) return;
  Vec2 offset = target->AimPoint() - Position2D();
  float distance = offset.Magnitude();
  // Hit when this step would reach the aim point: a homing dagger faster than the
  // reach distance per step would otherwise circle it.
  if (distance <= std::max(kReachDistance, speed * GameTime().deltaTime())) {
    Impact(nullptr, false);
    return;
  }
  body->SetVelocity(offset.Normalized() * speed);
}

void DaggerProjectile::Impact(Collider2D* other, bool) {
  if (shouldDestroy) return;
  if (other && count > 0) return;  // a homing dagger hits by proximity only
  Enemy* target = targetEnemy.TryGet();
  // Tagged before the search below, so the enemy just aimed at is not chosen again.
  if (target) taggedEnemies.emplace_back(target);
  int n = OverlapCircleResizeable(Position2D(), 0.5f, hitsDagger_);
  Enemy* hit = n > 0 ? EnemyOf(hitsDagger_[0]) : nullptr;
  // Where several enemies overlap, the intended target wins over the first collider found.
  for (int i = 0; i < n && target; ++i)
    if (EnemyOf(hitsDagger_[static_cast<size_t>(i)]) == target) hit = target;
  Enemy* next = nullptr;
  // Counts 0 and 1 may still ricochet and count 2 may not, so one throw hits three enemies at
  // most.
  if (hit && count < kMaxRicochets)
    if (EnemyWaveController* waves = EnemyWaveController::Instance()) {
      std::vector<const Enemy*> ignore;
      for (const Ref<Enemy>& e : taggedEnemies)
        if (const Enemy* alive = e.TryGet()) ignore.push_back(alive);
      next = waves->GetClosestEnemyForRicochet(hit->transform().position().xy(), &ignore);
    }
  // With nothing in the circle the target still takes the hit, but next stays null and the flight
  // ends here.
  if (!hit) hit = target;
  Ref<DaggerProjectile> self(this);
  OnImpact(hit);
  // The hit may destroy or pool the dagger, so its members are left alone in that case.
  if (!self.TryGet() || shouldDestroy) return;
  if (!next) {
    ReturnToPool();
    return;
  }
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound("sfx_dagger", Engine::Current().random().Range(0.9f, 1.1f), -1, 0.2f);
  // From here on hits are by distance, so enemies passed on the way are not touched.
  if (Collider2D* c = coll()) c->SetEnabled(false);
  ReserveDamageOn(*next);
  targetEnemy = next;
  targetPos = next->target.TryGet() ? next->target : Ref<GameObject>(&next->gameObject());
  if (Rigidbody2D* body = rb())
    body->SetVelocity((next->transform().position().xy() - Position2D()).Normalized() * speed);
  bornAt = GameTime().time();
  // Called again to turn the sprite, which needs the new targetEnemy set above.
  OnFired();
  ++count;
}

void DaggerProjectile::OnEnterPool() {
  Projectile::OnEnterPool();
  TweenExtensions::KillIfActive(rotateTween_);
  taggedEnemies.clear();
  exploded = false;
  if (Collider2D* c = coll()) c->SetEnabled(true);
  count = 0;
}

}  // namespace pg
