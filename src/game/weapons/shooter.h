#pragma once
// Shooter: the firing component beside every Weapon. The board reports the filled
// weapon pipes feeding the weapon (SetNumberOfAttachedPipes); each lends one
// piston, which the shooter strikes in a ring, and every strike adds charge. A full
// shooter waits Charged in battle and fires once a target exists; in building
// setup it fires a harmless dry shot and charges again. The concrete class is the
// weapon's kind, for merging and for the template registry (the kinds are in
// shooter_kinds.h and laser_shooter.h). A kind supplies Fire, calling the base
// first, and may replace StopFiring and LookAtTarget. Member names are the
// templates' field names; times are seconds of scaled game time.
#include <cstdint>
#include <vector>

#include "engine/math/quat.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/board/piston_logic.h"
#include "game/content/target_selection_type.h"
#include "game/core/enums.h"

namespace pg {

class Animator;
class Enemy;
class ParticleSystem;
class Pipe;
class Renderer;
class Squisher;
class Weapon;
struct WeaponDataSO;

class Shooter : public Component {
 public:
  enum class State : int32_t { Idle = 0, Charging = 1, Charged = 2, Firing = 3 };

  // The fill shader's uniform that shows the charge.
  static constexpr const char* kFillProperty = "_Fill";
  static constexpr const char* kShootTrigger = "Shoot";
  static constexpr float kPistonTravel = 0.7f;  // body travel of an extended piston
  static constexpr float kPistonMoveTime = 0.15f;
  static constexpr float kTargetLostDelay = 1;  // s without a target before turning back

  // A piston lent by a feeding pipe, named by its pipe's piston logic and its place
  // there, so a removed pipe reads as gone.
  struct AttachedPiston {
    Ref<PistonLogic> logic;
    int index = 0;
    PistonLogic::Piston* get() const;
    bool operator==(const AttachedPiston& o) const { return logic == o.logic && index == o.index; }
  };

  std::vector<Ref<Pipe>> cachedAttachedPipes;
  State currentState = State::Idle;
  int numberOfAttachedPipes = 0;
  const WeaponDataSO* weaponData = nullptr;
  Ref<Weapon> weapon;
  float chargeProgress = 0;
  bool charging = false;
  int damage = 0;  // snapshot taken at each shot, handed to the projectiles
  int nextIndex = 0;
  std::vector<AttachedPiston> attachedPistons;
  float targetLostTimer = 0;
  Quat refQ0{0, 0, 0, 0};  // aim smoothing velocity

  // Authored set-up.
  TargetSelectionType targetSelectionType = TargetSelectionType::CLOSEST;
  float pistonAnimDuration = 0.5f;  // s one piston takes to rise: the ring's period
  float aimTime = 0.2f;             // s
  Ref<GameObject> weaponRect;       // the part that turns to aim; none: no aiming
  Ref<GameObject> muzzleTransform;
  Ref<Animator> weaponAnimator;     // takes the "Shoot" trigger at every shot

  // Base shot bookkeeping; every kind calls it first, then launches its shot.
  virtual void Fire(Enemy* enemy);
  virtual void StopFiring() { ResetCharge(); }
  virtual void LookAtTarget();
  void OnFireComplete() { ResetCharge(); }
  // Every battle frame, after LookAtTarget: fires when charged and a target exists.
  void RequestFire();
  Enemy* GetTargetEnemy() const;

  // Once, from the weapon. The fill renderer's own material shows the charge; both
  // it and the particle system may be absent.
  void Init(const WeaponDataSO* data, Renderer* fillRenderer, Weapon* owner, ParticleSystem* shootParticle);
  void Init(const WeaponDataSO* data, Weapon* owner) { Init(data, nullptr, owner, nullptr); }
  void SetNumberOfAttachedPipes(int num, const std::vector<Pipe*>* attachedPipes);
  int GetNumberOfAttachedPipes() const { return numberOfAttachedPipes; }
  // Charges per second with the attached pistons.
  float GetAttackSpeed() const;
  void ResetCharge();
  void SwitchIdleState();
  // Re-places the bottom masks of the feeding pipes for the weapon's stack height.
  void NotifyPistonBottomCheck();

  // The charge the fill shows (1 without a fill renderer's material).
  float FillShown() const;
  bool IsRingRunning() const;

 protected:
  // Set-up hook at the end of Init; the base finds the squash of the graphic.
  virtual void OnIntialized();
  // Turns weaponRect toward `enemy` (none: holds, then turns back to 0).
  void AimAt(const Enemy* enemy);
  void OnDestroy() override;

 private:
  float CurrentOffset() const;
  void SetFill(float value);
  void AnimateFill(float target, float dur, bool checkFullWhenDone);
  void OnFillFinished();
  void BeginPistonRing();
  void EndPistonRing();
  Routine PistonRingLoop();
  void FireSinglePiston(const AttachedPiston& p);
  void OnPistonPeak(const AttachedPiston& struck);
  void DryFire();
  void Squash(Enums::Location location);
  void RetractPiston(const AttachedPiston& p);
  bool InBuildingSetup() const;

  Ref<Renderer> weaponFillRenderer_;
  Ref<ParticleSystem> shootParticle_;
  Ref<Squisher> squisher_;
  Transient<RoutineHandle> ring_;
  Transient<Tween> fillTween_;
};

}  // namespace pg
