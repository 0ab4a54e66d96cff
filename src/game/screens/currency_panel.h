#pragma once
// CurrencyPanel: the currency display at the top of the screen, whose icons the
// flying coins and reward icons fly to. Still minimal: it keeps which currencies
// it would show, each currency has an icon placed in the world, and a released
// pending amount is counted into the shown amount and kept as a tally; the
// widgets come with the screens.
#include <map>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "game/core/currency_type.h"
#include "game/ui/panel.h"

namespace pg {

class CurrencyPanel final : public ComponentOf<CurrencyPanel, Panel> {
 public:
  CurrencyPanel() { alwaysOpen = true; }  // on screen in every phase

  std::vector<CurrencyType> visibleCurrencies;
  bool coinPanelHidden = false;

  void FilterVisibleCurrencies(std::vector<CurrencyType> types) {
    visibleCurrencies = std::move(types);
    coinPanelHidden = false;
  }
  void HideCoinPanel() { coinPanelHidden = true; }

  struct CurrencyItem {
    CurrencyType type = CurrencyType::Coin;
    Ref<GameObject> icon;
  };
  std::vector<CurrencyItem> items;  // scene values

  // The item of the currency, or null.
  const CurrencyItem* GetCurrencyItem(CurrencyType type) const;
  // Pending amounts released so far and how many landings released them.
  int released(CurrencyType type) const;
  int landings() const { return landings_; }

 protected:
  void Start() override;
  void OnDestroy() override { pending_.Reset(); }

 private:
  Transient<std::map<CurrencyType, int>> released_;
  Transient<int> landings_;
  Transient<ScopedSubscription> pending_;
};

}  // namespace pg
