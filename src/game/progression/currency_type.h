#pragma once
#include <cstdint>
#include <string_view>

namespace pg {

enum class CurrencyType : int32_t { Coin = 0, Gold = 1, Diamond = 2, Energy = 3 };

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
