/*
 * Shows the bank's displayed amounts and slides the gold bar and coin counter in and out. Init
 * maps each currency to its item, then subscribes to two bank events: one rewrites a label, the
 * other commits a landed delta and punches the icon. Both slides share one sequence, so each new
 * request kills the previous one and starts from wherever the blocks stand.
 */
#include "game/screens/currency_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tov_log.h"
#include "game/progression/currency_controller.h"
#include "game/ui/anchored_slide.h"

namespace pg {
namespace {

// A slide of one coordinate of a block's anchored position, from wherever it stands;
// none without the block.
Tween Slide(const Ref<RectTransform>& block, SlideAxis axis, float to, Ease ease) {
  RectTransform* rect = block.TryGet();
  return rect ? SlideAnchored(*rect, axis, to, CurrencyPanel::kSlideTime, ease) : Tween{};
}

void PlaceAnchored(const Ref<RectTransform>& block, Vec2 at) {
  if (RectTransform* rect = block.TryGet()) rect->SetAnchoredPosition(at);
}

}  // namespace

void CurrencyPanel::Init() {
  Panel::Init();
  map_.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    // emplace keeps the entry already there, so the first item of a currency wins and a later one
    // is never mapped or refreshed.
    auto [it, added] = map_.emplace(items[i].type, i);
    if (!added)
      TovLog::LogError(fmt::format("CurrencyPanel: the currency {} is authored twice (items {} and {}); the "
                                   "second is refused and stays blank",
                                   CurrencyTypeName(items[i].type), it->second, i),
                       this);
  }
  // Subscribed after the map is built, since both handlers find their item through it.
  if (CurrencyController* bank = CurrencyController::Instance()) {
    Ref<CurrencyPanel> self(*this);
    shownChanged_ = ScopedSubscription(bank->onShownChanged, [self](CurrencyType type) {
      if (CurrencyPanel* p = self.TryGet()) p->RefreshOne(type);
    });
    pendingDelta_ = ScopedSubscription(bank->onPendingDelta, [self](CurrencyType type, int delta) {
      if (CurrencyPanel* p = self.TryGet()) p->AnimateOne(type, delta);
    });
  }
  for (const auto& [type, index] : map_) RefreshOne(type);
  // Both blocks start hidden, so the filter call below slides the gold bar in from 400 to 0 while
  // the counter stays at 20.
  PlaceAnchored(mainMenuPanel, {0, kGoldBarHiddenY});
  PlaceAnchored(coinPanel, {kCoinCounterHiddenX, 0});
  FilterVisibleCurrencies({CurrencyType::Gold});
}

void CurrencyPanel::OnDestroy() {
  shownChanged_.Reset();
  pendingDelta_.Reset();
  panelSeq_.Kill();
}

void CurrencyPanel::FilterVisibleCurrencies(std::vector<CurrencyType> keep) {
  // Read before keep is moved from on the next line.
  const bool gold = std::find(keep.begin(), keep.end(), CurrencyType::Gold) != keep.end();
  visibleCurrencies = std::move(keep);
  coinPanelHidden = false;
  panelSeq_.Kill();
  Sequence seq = tween::MakeSequence();
  const Ease in = Ease::OutBack, out = Ease::InBack;
  // Slide returns an empty tween when the block is absent, and the IsActive test keeps it out of
  // the sequence.
  if (Tween bar =
          Slide(mainMenuPanel, SlideAxis::Y, gold ? kGoldBarShownY : kGoldBarHiddenY, gold ? in : out);
      bar.IsActive())
    seq.Append(bar);
  // Inserted at 0.3 s, so it overlaps the bar's 0.5 s slide and the whole sequence lasts 0.8 s.
  if (Tween counter =
          Slide(coinPanel, SlideAxis::X, gold ? kCoinCounterHiddenX : kCoinCounterShownX, gold ? out : in);
      counter.IsActive())
    seq.Insert(kCoinCounterDelay, counter);
  seq.SetLink(gameObject());
  panelSeq_ = seq;
}

void CurrencyPanel::HideCoinPanel() {
  coinPanelHidden = true;
  // The coin counter's slide lives in the panel's sequence: a new one replaces it.
  panelSeq_.Kill();
  Sequence seq = tween::MakeSequence();
  if (Tween counter = Slide(coinPanel, SlideAxis::X, kCoinCounterHiddenX, Ease::InBack); counter.IsActive())
    seq.Append(counter);
  seq.SetLink(gameObject());
  panelSeq_ = seq;
}

const CurrencyItem* CurrencyPanel::GetCurrencyItem(CurrencyType type) const {
  // Scans items instead of map_, so it also answers before Init.
  for (const CurrencyItem& item : items)
    if (item.type == type) return &item;
  return nullptr;
}

const CurrencyItem* CurrencyPanel::Mapped(CurrencyType type) const {
  auto it = map_.find(type);
  // The map stores indices, which stay usable if the vector reallocates; the bounds test covers a
  // list that has since become shorter.
  return it == map_.end() || it->second >= items.size() ? nullptr : &items[it->second];
}

int CurrencyPanel::released(CurrencyType type) const {
  auto it = released_.find(type);
  return it == released_.end() ? 0 : it->second;
}

void CurrencyPanel::RefreshOne(CurrencyType type) {
  const CurrencyItem* item = Mapped(type);
  const CurrencyController* bank = CurrencyController::Instance();
  if (item && bank) item->ShowAmount(bank->GetDisplayedAmount(type));
}

// A currency without an item commits nothing: its shown amount waits for the
// menu's re-synchronisation.
void CurrencyPanel::AnimateOne(CurrencyType type, int delta) {
  const CurrencyItem* item = Mapped(type);
  CurrencyController* bank = CurrencyController::Instance();
  if (!item || !bank) return;
  // Counted only once item and bank are both found, so released and landings match what was
  // committed. No text is written here: the label follows through RefreshOne when the bank raises
  // onShownChanged.
  released_[type] += delta;
  ++landings_;
  bank->CommitDisplay(type, delta);
  item->PunchIcon();
}

}  // namespace pg
