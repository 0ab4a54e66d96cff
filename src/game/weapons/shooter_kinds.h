#pragma once
// The six shooter kinds that fire projectiles. Each launches a projectile of its
// own class at the target and books the coming damage on it; the storm spitter
// sweeps a burst of small shots over an arc instead. The laser is in
// laser_shooter.h. Each is its own class: weapons merge only with their own kind.
#include "engine/routine/routine.h"
#include "game/weapons/shooter.h"

namespace pg {

class BombCannonShooter final : public ComponentOf<BombCannonShooter, Shooter> {
 public:
  void Fire(Enemy* enemy) override;
};

class BoomerangGun final : public ComponentOf<BoomerangGun, Shooter> {
 public:
  void Fire(Enemy* enemy) override;
};

class DaggerShooter final : public ComponentOf<DaggerShooter, Shooter> {
 public:
  void Fire(Enemy* enemy) override;
};

class PebblePistolShooter final : public ComponentOf<PebblePistolShooter, Shooter> {
 public:
  void Fire(Enemy* enemy) override;
};

class ShoveShooter final : public ComponentOf<ShoveShooter, Shooter> {
 public:
  void Fire(Enemy* enemy) override;
};

class StormSpitterr final : public ComponentOf<StormSpitterr, Shooter> {
 public:
  float angleMax = 270;  // degrees of the spread, world frame (0 = +x, 90 = up)
  float angleMin = 45;
  float timeBetweenShots = 0.05f;  // s
  float angleStep = 5;
  float currentAngle = 0;
  bool increasing = true;
  int cycleCount = 0;  // sweeps there and back; a burst is two

  void Fire(Enemy* enemy) override;
  // Ends a running burst, then the shot cycle.
  void StopFiring() override;
  // One small shot along currentAngle, then the next angle.
  void FireSmall();
  void UpdateAngle();
  bool IsBursting() const;

 private:
  Routine Burst();
  Transient<RoutineHandle> burst_;
};

}  // namespace pg
