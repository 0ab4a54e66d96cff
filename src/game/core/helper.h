#pragma once
// Small text helpers shared by the screens.
#include <string>

#include "engine/math/vec.h"
#include "game/core/currency_type.h"

namespace pg::Helper {

// "<sprite name=Coin> 25": a price label with the currency's inline sprite.
std::string FormatPrice(int price, CurrencyType currencyType);

// The main camera's world point under a screen point, z = 0; the point itself
// when there is no camera.
Vec3 UIToWorldPosition(Vec2 uiPosition);

}  // namespace pg::Helper
