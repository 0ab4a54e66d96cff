#pragma once
// Shooter: the firing component beside every Weapon. The board reports the filled
// weapon pipes feeding the weapon (SetNumberOfAttachedPipes); the concrete class
// is the weapon's kind, for merging and for the template registry.
// Still minimal: the feed report and the charge states; the piston ring,
// targeting and firing come with the weapons. The authored set-up they need is
// read already. Member names are the templates' field names.
#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "game/content/shooter_kinds.h"
#include "game/content/target_selection_type.h"

namespace pg {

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

  // Authored set-up.
  TargetSelectionType targetSelectionType = TargetSelectionType::CLOSEST;
  float pistonAnimDuration = 0.5f;  // s
  float aimTime = 0.2f;             // s
  Ref<GameObject> weaponRect;
  Ref<GameObject> muzzleTransform;

  void Init(const WeaponDataSO* data, Weapon* owner);
  void SetNumberOfAttachedPipes(int num, const std::vector<Pipe*>* attachedPipes);
  int GetNumberOfAttachedPipes() const { return numberOfAttachedPipes; }
  void ResetCharge();
  void SwitchIdleState();
  // Re-places the bottom masks of the feeding pipes for the weapon's stack height.
  void NotifyPistonBottomCheck();
};

// Fields only one kind has; the other kinds add none.
template <class Kind>
struct ShooterKindFields {};

class LaserShooter;
template <>
struct ShooterKindFields<LaserShooter> {
  float totalTimeFiring = 2;      // s the beam lasts
  float damageEveryXSeconds = 5;  // s between damage ticks of the beam
  Ref<GameObject> laserHitEffect;
  Ref<GameObject> laserFlashEffect;
  Ref<GameObject> laserLine;
  Ref<GameObject> magicHitPS;
};

class StormSpitterr;
template <>
struct ShooterKindFields<StormSpitterr> {
  float angleMax = 270;  // degrees of the spread
  float angleMin = 45;
  float timeBetweenShots = 0.05f;  // s
};

// The kinds, from their list. Each is its own class: weapons merge only with
// their own kind.
#define PG_DECLARE_SHOOTER(Class) \
  class Class final : public ComponentOf<Class, Shooter>, public ShooterKindFields<Class> {};
PG_SHOOTER_KINDS(PG_DECLARE_SHOOTER)
#undef PG_DECLARE_SHOOTER

}  // namespace pg
