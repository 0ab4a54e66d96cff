#include "game/screens/currency_panel.h"

#include "game/progression/currency_controller.h"

namespace pg {

const CurrencyPanel::CurrencyItem* CurrencyPanel::GetCurrencyItem(CurrencyType type) const {
  for (const CurrencyItem& item : items)
    if (item.type == type) return &item;
  return nullptr;
}

int CurrencyPanel::released(CurrencyType type) const {
  auto it = released_.find(type);
  return it == released_.end() ? 0 : it->second;
}

void CurrencyPanel::Start() {
  CurrencyController* bank = CurrencyController::Instance();
  if (!bank) return;
  pending_ = ScopedSubscription(bank->onPendingDelta, [this](CurrencyType type, int delta) {
    released_[type] += delta;
    ++landings_;
    if (CurrencyController* b = CurrencyController::Instance()) b->CommitDisplay(type, delta);
  });
}

}  // namespace pg
