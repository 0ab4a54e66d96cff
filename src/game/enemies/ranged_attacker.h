#pragma once
// RangedAttacker: shoots an arrow at its enemy's wall point on every hit event of
// the attack clip.
#include <cstdint>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace pg {

class RangedAttacker final : public ComponentOf<RangedAttacker> {
 public:
  enum class ProjectileType : int32_t { BossArrow = 0, RedArrow = 1, GreenArrow = 2 };

  int wallLevel = 0;  // the level enemy damage is computed for, set at the enemy's Init
  Ref<GameObject> projectileSpawnPosition;
  ProjectileType projectileType = ProjectileType::RedArrow;

  void ShootProjectile();

 protected:
  // Before the first frame: hooks the shot to the relay in the visual children.
  void Start() override;

 private:
  ScopedSubscription onTriggered_;
};

}  // namespace pg
