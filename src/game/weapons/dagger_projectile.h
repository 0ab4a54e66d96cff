#pragma once
// DaggerProjectile: flies straight at its target and, after its hit, ricochets to
// up to two more enemies it has not targeted yet, homing on each with its collider
// off. It never runs the shared life-time fail-safe; instead each leg of its
// flight (the first throw and each ricochet) ends it after maxLife seconds, so a
// dagger that misses still goes back to its pool and gives its booking back.
#include <vector>

#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/weapons/projectile.h"

namespace pg {

class DaggerProjectile final : public ComponentOf<DaggerProjectile, Projectile> {
 public:
  static constexpr int kMaxRicochets = 2;
  static constexpr float kReachDistance = 0.09f;  // a homing dagger hits within this

  // Authored.
  Ref<GameObject> sprite;  // turned to face each target
  float rotateTime = 0.15f;

  int count = 0;  // ricochets done
  std::vector<Ref<Enemy>> taggedEnemies;  // already targeted

  void OnEnterPool() override;
  void OnFired() override;
  void UpdateOverride() override;
  void Impact(Collider2D* other, bool useTimefailSafe) override;

 protected:
  void Move() override;

 private:
  Transient<Tween> rotateTween_;
  std::vector<Ref<Collider2D>> hitsDagger_;
};

}  // namespace pg
