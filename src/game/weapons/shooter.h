#pragma once
// Shooter: the firing component beside every Weapon. The board reports the filled
// weapon pipes feeding the weapon (SetNumberOfAttachedPipes); the concrete class
// is the weapon's kind, for merging and for the template registry (the kinds are
// in shooter_kinds.h and laser_shooter.h). A kind supplies Fire, calling the base
// first, and may replace StopFiring and LookAtTarget.
// Still minimal: the feed report and the charge states; the piston ring,
// targeting and firing come with the weapons. Member names are the templates'
// field names.
#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "game/content/target_selection_type.h"

namespace pg {

class Enemy;
class Pipe;
class Weapon;
struct WeaponDataSO;

class Shooter : public Component {
 public:
  enum class State : int32_t { Idle = 0, Charging = 1, Charged = 2, Firing = 3 };

  std::vector<Ref<Pipe>> cachedAttachedPipes;
  State currentState = State::Idle;
  int numberOfAttachedPipes = 0;
  const WeaponDataSO* weaponData = nullptr;
  Ref<Weapon> weapon;
  float chargeProgress = 0;
  bool charging = false;
  int damage = 0;  // snapshot taken at each shot, handed to the projectiles

  // Authored set-up.
  TargetSelectionType targetSelectionType = TargetSelectionType::CLOSEST;
  float pistonAnimDuration = 0.5f;  // s
  float aimTime = 0.2f;             // s
  Ref<GameObject> weaponRect;
  Ref<GameObject> muzzleTransform;

  // Base shot bookkeeping; every kind calls it first, then launches its shot.
  virtual void Fire(Enemy* enemy);
  virtual void StopFiring() { ResetCharge(); }
  virtual void LookAtTarget();
  void OnFireComplete() { ResetCharge(); }
  // Every battle frame, after LookAtTarget: fires when charged and a target exists.
  void RequestFire();
  Enemy* GetTargetEnemy() const;

  void Init(const WeaponDataSO* data, Weapon* owner);
  void SetNumberOfAttachedPipes(int num, const std::vector<Pipe*>* attachedPipes);
  int GetNumberOfAttachedPipes() const { return numberOfAttachedPipes; }
  void ResetCharge();
  void SwitchIdleState();
  // Re-places the bottom masks of the feeding pipes for the weapon's stack height.
  void NotifyPistonBottomCheck();
};

}  // namespace pg
