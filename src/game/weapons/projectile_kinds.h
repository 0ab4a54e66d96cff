#pragma once
// The projectile kinds: the one list of them. The template registry reads them
// and their components are registered from it, so adding a kind is one line here
// (see game/content/shooter_kinds.h for the pattern).
#define PG_PROJECTILE_KINDS(X) \
  X(BombCannonProjectile)      \
  X(BoomerangProjectile)       \
  X(DaggerProjectile)          \
  X(ShoveShooterProjectile)    \
  X(PebblePistolProjectile)    \
  X(StormPebbleProjectile)
