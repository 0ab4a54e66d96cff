#pragma once
// StormPebbleProjectile: the plain small shot of the storm spitter, fired in a
// direction rather than at an enemy; it books nothing.
#include "game/weapons/projectile.h"

namespace pg {

class StormPebbleProjectile final : public ComponentOf<StormPebbleProjectile, Projectile> {};

}  // namespace pg
