#pragma once
// Rarity: a weapon's rarity, which is its stack height (RarityController::Rarity
// once that controller exists, which declares the alias).
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"

namespace pg {

enum class Rarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Relic = 5 };

template <>
struct EnumNames<Rarity> {
  static constexpr std::array<std::pair<Rarity, std::string_view>, 6> entries{{
      {Rarity::Common, "Common"},
      {Rarity::Uncommon, "Uncommon"},
      {Rarity::Rare, "Rare"},
      {Rarity::Epic, "Epic"},
      {Rarity::Legendary, "Legendary"},
      {Rarity::Relic, "Relic"},
  }};
};

}  // namespace pg
