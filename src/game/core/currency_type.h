#pragma once
// CurrencyType: the four currencies; the names are also the price sprite names.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"

namespace pg {

enum class CurrencyType : int32_t { Coin = 0, Gold = 1, Diamond = 2, Energy = 3 };

template <>
struct EnumNames<CurrencyType> {
  static constexpr std::array<std::pair<CurrencyType, std::string_view>, 4> entries{{
      {CurrencyType::Coin, "Coin"},
      {CurrencyType::Gold, "Gold"},
      {CurrencyType::Diamond, "Diamond"},
      {CurrencyType::Energy, "Energy"},
  }};
};

// The enumeration name ("Coin", "Gold", ...), also the currency's sprite name.
constexpr std::string_view CurrencyTypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin: return "Coin";
    case CurrencyType::Gold: return "Gold";
    case CurrencyType::Diamond: return "Diamond";
    case CurrencyType::Energy: return "Energy";
  }
  return "Unknown";
}

}  // namespace pg
