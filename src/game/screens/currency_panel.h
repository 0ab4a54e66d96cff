#pragma once
// CurrencyPanel: the currency display at the top of the screen.
// Still minimal: it keeps which currencies it would show; the counters come with
// the screens.
#include <vector>

#include "engine/object/component.h"
#include "game/core/currency_type.h"
#include "game/ui/panel.h"

namespace pg {

class CurrencyPanel final : public ComponentOf<CurrencyPanel, Panel> {
 public:
  std::vector<CurrencyType> visibleCurrencies;
  bool coinPanelHidden = false;

  void FilterVisibleCurrencies(std::vector<CurrencyType> types) {
    visibleCurrencies = std::move(types);
    coinPanelHidden = false;
  }
  void HideCoinPanel() { coinPanelHidden = true; }
};

}  // namespace pg
