#pragma once
// The shooter kinds: the one list of them. A weapon template names exactly one of
// them as a component; the class is the weapon's kind for merging and for the
// template registry, so two weapon templates never share one.
//
// PG_SHOOTER_KINDS(X) calls X(Class) for each kind, in this order. The shooter
// classes are declared from it and registered from it, and content checks names
// against it, so adding a kind is one line here. Projectile, enemy and panel kinds
// follow the same pattern.
#include <array>
#include <string_view>

#define PG_SHOOTER_KINDS(X) \
  X(BombCannonShooter)      \
  X(BoomerangGun)           \
  X(DaggerShooter)          \
  X(PebblePistolShooter)    \
  X(ShoveShooter)           \
  X(StormSpitterr)          \
  X(LaserShooter)

namespace pg {

#define PG_KIND_NAME(Class) std::string_view(#Class),
inline constexpr std::array kShooterKinds = {PG_SHOOTER_KINDS(PG_KIND_NAME)};
#undef PG_KIND_NAME

constexpr bool IsShooterKind(std::string_view type) {
  for (std::string_view kind : kShooterKinds)
    if (kind == type) return true;
  return false;
}

}  // namespace pg
