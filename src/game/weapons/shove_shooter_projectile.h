#pragma once
// ShoveShooterProjectile: a homing rocket. It accelerates toward its target in the
// physics step and, within snap range, hits it with a knockback along the
// rocket's up axis. When its target is gone it keeps its velocity and becomes a
// contact shot; outside battle it goes back to its pool at once.
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/weapons/projectile.h"

namespace pg {

class ShoveShooterProjectile final : public ComponentOf<ShoveShooterProjectile, Projectile> {
 public:
  // Authored.
  float rotateTime = 0.15f;
  float maxSpeed = 12;
  float acceleration = 25;  // units per second squared
  Ref<GameObject> sprite;
  float snapRange = 0.3f;
  Ref<Collider2D> col;  // enabled once the target is gone

  Ref<Enemy> enemyTarget;

  void OnFired() override;
  void Impact(Collider2D* other, bool useTimefailSafe) override;
  void OnImpact(Enemy* enemy) override;
  void OnEnterPool() override;

 protected:
  void Move() override;

 private:
  Transient<Tween> rotateTween_;
};

}  // namespace pg
