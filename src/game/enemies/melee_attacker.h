#pragma once
// MeleeAttacker: strikes the wall on every hit event of its enemy's attack clip.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace pg {

class MeleeAttacker final : public ComponentOf<MeleeAttacker> {
 public:
  int wallLevel = 0;  // the level enemy damage is computed for, set at the enemy's Init

  void DealDamage();

 protected:
  // Before the first frame: hooks the strike to the relay in the visual children.
  void Start() override;

 private:
  ScopedSubscription onTriggered_;
};

}  // namespace pg
