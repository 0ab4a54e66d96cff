#pragma once
// CurrencyController: the bank of the four currencies. Every currency has an
// actual amount (what all rules use) and a shown amount (what the currency display
// shows, lagging while flying rewards are on their way). Amounts are plain ints
// with no bounds: callers test HasEnough before spending. Gold and diamonds are
// saved (debounced) on every change of theirs; coins are written only alongside,
// and not restored at start-up (every battle sets them); energy lives in memory.
#include <map>

#include "engine/event/event.h"
#include "game/core/mono_singleton.h"
#include "game/core/currency_type.h"
#include "game/save/save_records.h"

namespace pg {

class CurrencyController final : public MonoSingleton<CurrencyController> {
 public:
  struct CurrencyData {
    int actual = 0;
    int shown = 0;
  };

  CurrencyController();

  Event<CurrencyType> onShownChanged;
  Event<CurrencyType> onActualChanged;
  Event<CurrencyType, int> onPendingDelta;  // a flying reward reached the display

  int GetAmount(CurrencyType type) const;
  int GetDisplayedAmount(CurrencyType type) const;
  bool HasEnough(int target, CurrencyType type) const;

  // Credits at once; with animate the shown amount stays behind until the flying
  // reward commits it (CommitDisplay), otherwise it follows at once.
  void ChangeAmount(int delta, CurrencyType type, bool animate);
  void OverrideAmount(int amount, CurrencyType type, bool animate);
  void InvokePendingDelta(CurrencyType type, int delta);
  void CommitDisplay(CurrencyType type, int delta);
  void ResetShown(CurrencyType type);

  // The record read at start-up, kept as loaded.
  const save_records::Currency& currencyData() const { return currencyData_; }

 protected:
  void OnInitialized() override;
  void OnDestroy() override;

 private:

  CurrencyData& Data(CurrencyType type);
  const CurrencyData& Data(CurrencyType type) const;
  void SetActual(int amount, CurrencyType type, bool animate);
  void SaveCurrency();

  std::map<CurrencyType, CurrencyData> bank_;
  save_records::Currency currencyData_;
  ScopedSubscription forceSave_;
};

}  // namespace pg
