#pragma once
// EnemyRace and EnemyType: an enemy's race and kind (Enemy::Race and Enemy::Type
// once the Enemy class exists, which declares the two aliases). Types of value
// 100 and above are bosses.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"

namespace pg {

enum class EnemyRace : int32_t { Humans = 0, Orcs = 1, Cyclopes = 2, Skeletons = 3 };

enum class EnemyType : int32_t {
  Melee = 0,
  Ranged = 1,
  MeleeTank = 2,
  RangedTank = 3,
  Kamikaze = 4,
  BossMelee = 100,
  BossRanged = 101,
};

template <>
struct EnumNames<EnemyRace> {
  static constexpr std::array<std::pair<EnemyRace, std::string_view>, 4> entries{{
      {EnemyRace::Humans, "Humans"},
      {EnemyRace::Orcs, "Orcs"},
      {EnemyRace::Cyclopes, "Cyclopes"},
      {EnemyRace::Skeletons, "Skeletons"},
  }};
};

template <>
struct EnumNames<EnemyType> {
  static constexpr std::array<std::pair<EnemyType, std::string_view>, 7> entries{{
      {EnemyType::Melee, "Melee"},
      {EnemyType::Ranged, "Ranged"},
      {EnemyType::MeleeTank, "MeleeTank"},
      {EnemyType::RangedTank, "RangedTank"},
      {EnemyType::Kamikaze, "Kamikaze"},
      {EnemyType::BossMelee, "BossMelee"},
      {EnemyType::BossRanged, "BossRanged"},
  }};
};

}  // namespace pg
