#pragma once
// Small text helpers shared by the screens.
#include <string>

#include "game/progression/currency_type.h"

namespace pg::Helper {

// "<sprite name=Coin> 25": a price label with the currency's inline sprite.
std::string FormatPrice(int price, CurrencyType currencyType);

}  // namespace pg::Helper
