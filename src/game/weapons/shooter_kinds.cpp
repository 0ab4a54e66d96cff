#include "game/weapons/shooter_kinds.h"

#include "game/weapons/laser_shooter.h"

// Still minimal: every kind runs the base shot and starts charging again; the
// projectiles and the beam come with the weapons.
namespace pg {

#define PG_MINIMAL_FIRE(Class)         \
  void Class::Fire(Enemy* enemy) {     \
    Shooter::Fire(enemy);              \
    OnFireComplete();                  \
  }
PG_MINIMAL_FIRE(BombCannonShooter)
PG_MINIMAL_FIRE(BoomerangGun)
PG_MINIMAL_FIRE(DaggerShooter)
PG_MINIMAL_FIRE(PebblePistolShooter)
PG_MINIMAL_FIRE(ShoveShooter)
PG_MINIMAL_FIRE(StormSpitterr)
#undef PG_MINIMAL_FIRE

}  // namespace pg
