/*
 * Reports the hit first, then strikes the enemy with the stun flag set, knock-back off.
 */
#include "game/weapons/pebble_pistol_projectile.h"

#include "game/effects/vibrations.h"

namespace pg {

void PebblePistolProjectile::OnImpact(Enemy* enemy) {
  InvokeHit(enemy);
  if (!enemy) return;
  Vibrations::VibrateTiny();
  Strike(*enemy, VelocityDirection(), true, false);
}

}  // namespace pg
