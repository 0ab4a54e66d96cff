#pragma once
// LaserShooter: the beam weapon. Instead of a projectile it sweeps a beam onto its
// target and deals damage in timed ticks while the beam lasts.
//
// The beam is a physics-step process: it glides, locks on, ticks and ends in fixed
// steps, so a beam deals the same ticks at every time scale. Only the retract into
// the muzzle at the end is a tween. The virtual StopFiring (stopping every shooter)
// only resets the charge; a beam that is out ends in the next physics step that
// finds no target or runs outside the battle.
#include "engine/math/vec.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/content/rarity.h"
#include "game/weapons/shooter.h"

namespace pg {

class Enemy;
class LineRenderer;
class ParticleSystem;

class LaserShooter final : public ComponentOf<LaserShooter, Shooter> {
 public:
  // The beam end has locked on when its squared distance to the target is at most this.
  static constexpr float kLockOnSqrDistance = 0.05f;

  // Authored.
  float totalTimeFiring = 2;         // s the beam lasts
  float damageEveryXSeconds = 5;     // s between damage ticks of the beam
  Ref<GameObject> laserHitEffect;    // kept at the beam end while the beam is out
  Ref<GameObject> laserFlashEffect;  // muzzle flash, shown while the beam is out
  Ref<GameObject> laserLine;         // carries the LineRenderer: point 0 muzzle, point 1 beam end
  Ref<GameObject> magicHitPS;        // carries the hit particles, tinted by the rarity
  float smoothTime = 0.2f;           // s, smoothing of the beam end
  float retractDuration = 0.25f;     // s

  // Beam state.
  Transient<Ref<Enemy>> targetEnemy;  // kept between beams, for aiming
  Transient<Vec3> velocity;           // smoothing state of the beam end
  float timeFiring = 0;               // s since the beam started
  bool lockedOnTarget = false;
  bool laserFiring = false;

  void Fire(Enemy* enemy) override;
  void LookAtTarget() override;

  // Ticks the running damage timer still owes; 0 when none runs.
  int damageTicksLeft() const { return damageTimer_.ticksLeft; }
  bool isRetracting() const { return retractTween_.IsActive(); }
  // Loops of one damage timer: ceil(beam / interval) - 1, at least one.
  static int DamageTickCount(float totalTimeFiring, float damageEveryXSeconds);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  // Counts a tick every `interval` s of physics steps, `ticksLeft` times.
  struct DamageTimer {
    float interval = 0;
    float untilNext = 0;
    int ticksLeft = 0;
  };

  void ColourBeam();
  void StartLaser();
  void StartDamageTimer();
  void AdvanceDamageTimer(float dt);
  void DamageTick();
  void ApplyDamageToEnemy();
  // The beam's own stop (not the virtual StopFiring): retracts in battle, hides at once outside.
  void StopBeam();
  void HideBeam();
  void ShowEffects(bool shown);
  Vec3 MuzzlePosition() const;
  LineRenderer* line() const;
  ParticleSystem* hitParticles() const;

  Rarity WeaponRarity() const;

  Transient<Vec3> beamEnd_;  // line point 1, also without a line
  Transient<DamageTimer> damageTimer_;
  Transient<Tween> retractTween_;
  Transient<Ref<LineRenderer>> line_;
  Transient<Ref<ParticleSystem>> hitParticles_;
};

}  // namespace pg
