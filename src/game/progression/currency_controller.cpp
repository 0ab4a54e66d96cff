#include "game/progression/currency_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/save/saved_data_controller.h"

namespace pg {
namespace {

// The save controller starts first; when it has not, it is missing (the start-up
// has said so), and asking again would only report it again.
SavedDataController* SaveController() {
  return SavedDataController::IsInitialized() ? SavedDataController::Instance() : nullptr;
}

// Balances have no game bounds, but an int must not overflow: clamp at its ends.
int SaturatingSum(int64_t a, int64_t b) {
  const int64_t sum = a + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

CurrencyController::CurrencyController()
    : bank_{{CurrencyType::Coin, {}},
            {CurrencyType::Gold, {}},
            {CurrencyType::Diamond, {}},
            {CurrencyType::Energy, {}}} {}

void CurrencyController::OnInitialized() {
  SavedDataController* saves = SaveController();
  if (!saves) {
    TovLog::LogWarning("SavedDataController is missing; currencies start at 0 and are not saved", this);
    return;
  }
  Event<>* forceSave = nullptr;
  currencyData_ = saves->LoadCurrency(forceSave);
  // Coins are not restored: every battle sets its own starting coins.
  ChangeAmount(currencyData_.gold, CurrencyType::Gold, false);
  ChangeAmount(currencyData_.diamond, CurrencyType::Diamond, false);
  forceSave_ = ScopedSubscription(*forceSave, [this] { SaveCurrency(); });
}

void CurrencyController::OnDestroy() {
  forceSave_.Reset();
}

CurrencyController::CurrencyData& CurrencyController::Data(CurrencyType type) {
  return bank_[type];  // the four entries exist from construction
}

const CurrencyController::CurrencyData& CurrencyController::Data(CurrencyType type) const {
  static const CurrencyData kNone;
  auto it = bank_.find(type);
  return it == bank_.end() ? kNone : it->second;
}

int CurrencyController::GetAmount(CurrencyType type) const { return Data(type).actual; }
int CurrencyController::GetDisplayedAmount(CurrencyType type) const { return Data(type).shown; }
bool CurrencyController::HasEnough(int target, CurrencyType type) const {
  return Data(type).actual >= target;
}

void CurrencyController::ChangeAmount(int delta, CurrencyType type, bool animate) {
  SetActual(SaturatingSum(Data(type).actual, delta), type, animate);
}

void CurrencyController::OverrideAmount(int amount, CurrencyType type, bool animate) {
  SetActual(amount, type, animate);
}

void CurrencyController::SetActual(int amount, CurrencyType type, bool animate) {
  CurrencyData& data = Data(type);
  data.actual = amount;
  onActualChanged.Raise(type);
  // Coins change with every purchase and kill; they ride along with the others.
  if (type != CurrencyType::Coin) SaveCurrency();
  if (!animate) {
    data.shown = data.actual;
    onShownChanged.Raise(type);
  }
}

void CurrencyController::InvokePendingDelta(CurrencyType type, int delta) {
  onPendingDelta.Raise(type, delta);
}

void CurrencyController::CommitDisplay(CurrencyType type, int delta) {
  CurrencyData& data = Data(type);
  const int shown = SaturatingSum(data.shown, delta);
  // A change made while rewards were in flight showed the whole balance at once:
  // the landing reward must not carry the shown amount past it a second time.
  if (delta > 0)
    data.shown = std::max(data.shown, std::min(shown, data.actual));
  else
    data.shown = std::min(data.shown, std::max(shown, data.actual));
  onShownChanged.Raise(type);
}

void CurrencyController::ResetShown(CurrencyType type) {
  CurrencyData& data = Data(type);
  data.shown = data.actual;
  onShownChanged.Raise(type);
}

void CurrencyController::SaveCurrency() {
  if (SavedDataController* saves = SaveController())
    saves->SaveCurrency(GetAmount(CurrencyType::Coin), GetAmount(CurrencyType::Gold),
                        GetAmount(CurrencyType::Diamond));
}

}  // namespace pg
