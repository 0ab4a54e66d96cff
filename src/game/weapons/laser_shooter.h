#pragma once
// LaserShooter: the beam weapon. Instead of a projectile it sweeps a beam onto its
// target and deals damage in timed ticks while the beam lasts.
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "game/weapons/shooter.h"

namespace pg {

class LaserShooter final : public ComponentOf<LaserShooter, Shooter> {
 public:
  float totalTimeFiring = 2;      // s the beam lasts
  float damageEveryXSeconds = 5;  // s between damage ticks of the beam
  Ref<GameObject> laserHitEffect;
  Ref<GameObject> laserFlashEffect;
  Ref<GameObject> laserLine;
  Ref<GameObject> magicHitPS;

  void Fire(Enemy* enemy) override;
};

}  // namespace pg
