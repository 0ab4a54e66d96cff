#pragma once
// CurrencyPanel: the always-open display of the player's currencies: the menu's
// gold bar sliding in at the top and the battle's coin counter at the right edge.
// It shows the bank's shown amounts, which lag while coins and reward icons fly:
// each landing reports its delta, which the display commits (the number rises
// landing by landing) before punching the item's icon. A currency authored twice
// is refused at Init with an error, so the display and GetCurrencyItem agree.
#include <map>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/core/currency_type.h"
#include "game/screens/currency_item.h"
#include "game/ui/panel.h"

namespace pg {

class RectTransform;

class CurrencyPanel final : public ComponentOf<CurrencyPanel, Panel> {
 public:
  using CurrencyItem = pg::CurrencyItem;

  // Anchored positions of the two blocks, canvas units.
  static constexpr float kGoldBarShownY = 0, kGoldBarHiddenY = 400;
  static constexpr float kCoinCounterShownX = -240, kCoinCounterHiddenX = 20;
  static constexpr float kSlideTime = 0.5f, kCoinCounterDelay = 0.3f;

  CurrencyPanel() { alwaysOpen = true; }  // on screen in every phase

  // The filter last asked for and whether the coin counter was sent away since;
  // set by the two calls below.
  Transient<std::vector<CurrencyType>> visibleCurrencies;
  Transient<bool> coinPanelHidden;

  // Scene values.
  std::vector<CurrencyItem> items;
  Ref<RectTransform> mainMenuPanel;  // the gold bar
  Ref<RectTransform> coinPanel;      // the coin counter

  void Init() override;
  // Only Gold matters: with it the gold bar slides in and the coin counter out
  // (0.3 s later); without it the other way round. The last call wins.
  void FilterVisibleCurrencies(std::vector<CurrencyType> keep);
  void HideCoinPanel();
  // The first item of the currency, or null.
  const CurrencyItem* GetCurrencyItem(CurrencyType type) const;

  // Pending amounts committed so far and how many landings committed them.
  int released(CurrencyType type) const;
  int landings() const { return landings_; }

 protected:
  void OnDestroy() override;

 private:
  void RefreshOne(CurrencyType type);
  void AnimateOne(CurrencyType type, int delta);
  const CurrencyItem* Mapped(CurrencyType type) const;

  Transient<std::map<CurrencyType, size_t>> map_;  // type -> index into items
  Transient<Sequence> panelSeq_;
  Transient<std::map<CurrencyType, int>> released_;
  Transient<int> landings_;
  Transient<ScopedSubscription> shownChanged_, pendingDelta_;
};

}  // namespace pg
