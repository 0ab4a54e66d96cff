/*
 * Keeps records of the damage numbers, health bars and coin drops the battle asks for, and credits
 * dropped coins at once when a currency controller exists.
 */
#include "game/vfx/vfx_element_pool.h"

#include <algorithm>

#include "game/core/currency_type.h"
#include "game/progression/currency_controller.h"

namespace pg {

void VFXElementPool::ShowDamageNumber(const std::string& text, Vec2 worldPos, Color color, float fontSize) {
  damageNumbers_.push_back({text, worldPos, color, fontSize});
}

int VFXElementPool::ShowHealthBar(HealthManager* hm) {
  if (!hm) return 0;
  healthBars_.push_back(true);
  // Ids start at 1, so 0 can mean no bar: the first bar gets id 1 and sits at index 0.
  return static_cast<int>(healthBars_.size());
}

void VFXElementPool::DespawnHealthBar(int id) {
  // Only the flag is cleared; erasing the entry would shift the ids of later bars.
  if (id >= 1 && id <= static_cast<int>(healthBars_.size())) healthBars_[id - 1] = false;
}

int VFXElementPool::healthBarsLive() const {
  return static_cast<int>(std::count(healthBars_.begin(), healthBars_.end(), true));
}

void VFXElementPool::LaunchCoins(int amount, Vec2 worldPos) {
  coins_.push_back({amount, worldPos});
  if (CurrencyController* currency = CurrencyController::Instance())
    currency->ChangeAmount(amount, CurrencyType::Coin, true);
}

}  // namespace pg
