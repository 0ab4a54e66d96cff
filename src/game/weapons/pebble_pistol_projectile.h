#pragma once
// PebblePistolProjectile: a straight shot that stuns what it hits.
#include "game/weapons/projectile.h"

namespace pg {

class PebblePistolProjectile final : public ComponentOf<PebblePistolProjectile, Projectile> {
 public:
  void OnImpact(Enemy* enemy) override;
};

}  // namespace pg
