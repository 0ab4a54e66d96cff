#pragma once
// The projectile kinds: the one list of them. A projectile template names exactly
// one of them as its root component; the projectile pool keeps one pool per kind,
// so two projectile templates never share one.
//
// PG_PROJECTILE_KINDS(X) calls X(Class) for each kind, in this order, as
// PG_SHOOTER_KINDS does for the shooters.
#include <array>
#include <string_view>

#define PG_PROJECTILE_KINDS(X) \
  X(BombCannonProjectile)      \
  X(BoomerangProjectile)       \
  X(DaggerProjectile)          \
  X(ShoveShooterProjectile)    \
  X(PebblePistolProjectile)    \
  X(StormPebbleProjectile)

namespace pg {

#define PG_KIND_NAME(Class) std::string_view(#Class),
inline constexpr std::array kProjectileKinds = {PG_PROJECTILE_KINDS(PG_KIND_NAME)};
#undef PG_KIND_NAME

constexpr bool IsProjectileKind(std::string_view type) {
  for (std::string_view kind : kProjectileKinds)
    if (kind == type) return true;
  return false;
}

}  // namespace pg
