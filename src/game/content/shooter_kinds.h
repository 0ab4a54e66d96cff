#pragma once
// The seven shooter classes. A weapon template names exactly one of them as a
// component; the class is the weapon's kind for merging and for the template
// registry, so two weapon templates never share one.
#include <array>
#include <string_view>

namespace pg {

inline constexpr std::array<std::string_view, 7> kShooterKinds = {
    "BombCannonShooter", "BoomerangGun",  "DaggerShooter", "PebblePistolShooter",
    "ShoveShooter",      "StormSpitterr", "LaserShooter"};

constexpr bool IsShooterKind(std::string_view type) {
  for (std::string_view kind : kShooterKinds)
    if (kind == type) return true;
  return false;
}

}  // namespace pg
