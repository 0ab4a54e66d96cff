#pragma once
// Shooter: the firing component beside every Weapon. The board reports the filled
// weapon pipes feeding the weapon (SetNumberOfAttachedPipes); the concrete class
// is the weapon's kind, for merging and for the template registry.
// Still minimal: the feed report and the charge states; the piston ring,
// targeting and firing come with the weapons.
#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/content/shooter_kinds.h"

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

  void Init(const WeaponDataSO* data, Weapon* owner);
  void SetNumberOfAttachedPipes(int num, const std::vector<Pipe*>* attachedPipes);
  int GetNumberOfAttachedPipes() const { return numberOfAttachedPipes; }
  void ResetCharge();
  void SwitchIdleState();
  // Re-places the bottom masks of the feeding pipes for the weapon's stack height.
  void NotifyPistonBottomCheck();
};

// The kinds, from their list. Each is its own class: weapons merge only with
// their own kind.
#define PG_DECLARE_SHOOTER(Class) \
  class Class final : public ComponentOf<Class, Shooter> {};
PG_SHOOTER_KINDS(PG_DECLARE_SHOOTER)
#undef PG_DECLARE_SHOOTER

}  // namespace pg
