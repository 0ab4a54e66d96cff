/*
 * Runs the setup screen before a wave: coin balance, slot prices, reroll and battle buttons, trash
 * preview and warnings. Init hooks up board and bank events, and a balance change starts a routine
 * that counts the coin label to the new amount. Open writes the balance at once and asks the
 * header for a last-wave banner; Close has it hidden and stops the count. JudgeBattlePress decides
 * what a press of the battle button means from its arguments, and StartBattle acts on the verdict.
 * Two ignore flags let callers lock the reroll and battle buttons against ordinary updates.
 */
#include "game/screens/building_setup_panel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/helper.h"
#include "game/core/rounding.h"
#include "game/progression/currency_controller.h"
#include "game/screens/in_game_general_panel.h"
#include "game/screens/start_battle_warning_panel.h"
#include "game/screens/world_point_follower.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "game/ui/simple_popup.h"

namespace pg {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPureRed{1, 0, 0, 1};

int Coins() {
  const CurrencyController* bank = CurrencyController::Instance();
  return bank ? bank->GetAmount(CurrencyType::Coin) : 0;
}

// Without a panel controller Red still comes out red and every other choice falls back to white.
Color DefaultColor(PanelController::DefaultColors which) {
  const PanelController* panels = PanelController::Instance();
  return panels ? panels->GetDefaultColor(which)
                : (which == PanelController::DefaultColors::Red ? kPureRed : kWhite);
}

void SetLabel(const Ref<UiText>& label, const std::string& text) {
  if (UiText* l = label.TryGet()) l->SetText(text);
}

// The first label below the button: its price.
UiText* FirstChildLabel(const FeedbackButton& button) {
  // The search starts at the children, so a label on the button's own object is passed over.
  for (Transform* child : button.gameObject().transform().children())
    if (auto* label = child->gameObject().GetComponentInChildren<UiText>(true)) return label;
  return nullptr;
}

// The tween holds a Ref instead of the reference, so once the image is destroyed the setter does
// nothing. SetTarget files the tween under the image, which lets OpenTrash and CloseTrash stop it
// with tween::Kill.
Tween ImageColor(UiImage& image, Color end, float duration) {
  Ref<UiImage> ref = &image;
  return tween::To<Color>([ref] { return ref ? ref->color : kWhite; },
                          [ref](Color c) {
                            if (UiImage* i = ref.TryGet()) i->color = c;
                          },
                          end, duration)
      .SetTarget(image);
}

}  // namespace

void BuildingSetupPanel::Init() {
  Panel::Init();
  // Both callbacks capture a Ref and resolve it at each call, so an event that arrives after the
  // panel is gone does nothing.
  Ref<BuildingSetupPanel> self = this;
  if (links.subscribeBoardChanges)
    links.subscribeBoardChanges([self] {
      if (BuildingSetupPanel* panel = self.TryGet()) panel->UpdateButtons();
    });
  // Never unsubscribed: the screen lives as long as the scene.
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->onActualChanged.Subscribe([self](CurrencyType type) {
      if (BuildingSetupPanel* panel = self.TryGet()) panel->UpdateCurrency(type);
    });
  else
    log::Warning("BuildingSetupPanel: no CurrencyController; the coin label will not follow the balance",
                 this);
}

void BuildingSetupPanel::Open(float animTime, bool /*animateFade*/) {
  Panel::Open(animTime, true);
  // Written directly because UpdateCurrency skips changes while the panel is inactive, so the old
  // text may be stale.
  SetLabel(currencyText, std::to_string(Coins()));
  UpdateButtons();
  InGameGeneralPanel* header = PanelController::GetPanel<InGameGeneralPanel>();
  if (!header) return;
  // The four links are called without a check, so they must be filled before the panel opens with
  // a header present.
  switch (BannerFor(links.WaveIndex(), links.WaveCount(), links.LevelIndex(), links.LevelIncludesBoss())) {
    case LastWaveBanner::Boss:
      header->ShowBossIncomingUI();
      break;
    case LastWaveBanner::Horde:
      header->ShowHordeIncomingUI();
      break;
    case LastWaveBanner::None:
      break;
  }
}

void BuildingSetupPanel::Close(float animTime, bool /*animateFade*/) {
  if (InGameGeneralPanel* header = PanelController::GetPanel<InGameGeneralPanel>())
    header->HideBossIncomingUI();
  StopCount();
  Panel::Close(animTime, true);
}

BuildingSetupPanel::LastWaveBanner BuildingSetupPanel::BannerFor(int waveIndex, int waveCount, int levelIndex,
                                                                 bool includesBoss) {
  // The coming wave is waveIndex + 1. With 5 waves, index 3 gives 4 == 4, the last one; index -1
  // gives 0, so a one-wave level counts its first wave as the last. Level 0 gets no banner at all.
  const bool comingIsLast = std::max(waveIndex + 1, 0) == waveCount - 1;
  if (!comingIsLast || levelIndex == 0) return LastWaveBanner::None;
  return includesBoss ? LastWaveBanner::Boss : LastWaveBanner::Horde;
}

void BuildingSetupPanel::SetReRollButton(int price) {
  if (FeedbackButton* button = reRollButton.TryGet())
    if (UiText* label = FirstChildLabel(*button))
      label->SetText(Helper::FormatPrice(price, CurrencyType::Coin));
}

void BuildingSetupPanel::ColorRerollLabel(Color color) const {
  if (FeedbackButton* button = reRollButton.TryGet())
    if (UiText* label = FirstChildLabel(*button)) label->color = color;
}

void BuildingSetupPanel::ToggleReRollButton(bool interactable) {
  // While the lock is on, ordinary updates are dropped and cannot re-enable the button.
  if (ignoreRerollToggling) return;
  if (FeedbackButton* button = reRollButton.TryGet()) button->SetInteractable(interactable);
  ColorRerollLabel(interactable ? kWhite : kPureRed);
}

void BuildingSetupPanel::SetCost(int index, int price) {
  if (index < 0 || index >= static_cast<int>(priceText.size())) return;
  UiText* label = priceText[static_cast<size_t>(index)].TryGet();
  if (!label) return;
  label->SetText(Helper::FormatPrice(price, CurrencyType::Coin));
  // Shown again because OnBuildingPurchased hides the label of a bought slot. Without a bank the
  // price counts as unaffordable.
  label->gameObject().SetActive(true);
  const CurrencyController* bank = CurrencyController::Instance();
  const bool affordable = bank && bank->HasEnough(price, CurrencyType::Coin);
  label->color =
      DefaultColor(affordable ? PanelController::DefaultColors::Normal : PanelController::DefaultColors::Red);
}

void BuildingSetupPanel::OnBuildingPurchased(int index) {
  if (index < 0 || index >= static_cast<int>(priceText.size())) return;
  if (UiText* label = priceText[static_cast<size_t>(index)].TryGet()) label->gameObject().SetActive(false);
}

void BuildingSetupPanel::OpenTrash(int refund) {
  if (UiText* label = refundPriceText.TryGet()) {
    label->gameObject().SetActive(true);
    label->SetText(Helper::FormatPrice(refund, CurrencyType::Coin));
  }
  UiImage* icon = trashIcon.TryGet();
  if (!icon) return;
  // Position and colour run on different targets, the RectTransform and the image, so each is
  // killed separately before its new tween. Otherwise opening and closing in quick succession
  // would leave two tweens writing the same value.
  if (auto* rect = icon->gameObject().GetComponent<RectTransform>()) {
    tween::Kill(*rect);
    SlideAnchored(*rect, SlideAxis::Y, kTrashRaise, kTrashSeconds, Ease::OutBack);
  }
  tween::Kill(*icon);
  ImageColor(*icon, DefaultColor(PanelController::DefaultColors::Red), kTrashSeconds);
}

void BuildingSetupPanel::CloseTrash() {
  if (UiText* label = refundPriceText.TryGet()) label->gameObject().SetActive(false);
  UiImage* icon = trashIcon.TryGet();
  if (!icon) return;
  tween::Kill(*icon);
  ImageColor(*icon, kWhite, kTrashSeconds);
  if (auto* rect = icon->gameObject().GetComponent<RectTransform>()) {
    tween::Kill(*rect);
    // Going back to 0 takes the icon's resting anchored Y to be 0.
    SlideAnchored(*rect, SlideAxis::Y, 0, kTrashSeconds, Ease::OutBack);
  }
}

void BuildingSetupPanel::ShowStackWarning(Vec3 position) {
  SimplePopup* popup = stackPopup.TryGet();
  if (!popup) return;
  if (auto* rect = popup->gameObject().GetComponent<RectTransform>()) PlaceOverWorldPoint(*rect, position);
  popup->ShowPopup(kPopupSeconds);
}

void BuildingSetupPanel::SetRerollTogglingPermission(bool status) {
  // The flag must change first: ToggleReRollButton returns early while it is set, so the unlock
  // would be lost. For the same reason the locking path below writes to the button directly.
  ignoreRerollToggling = !status;
  if (status) {
    ToggleReRollButton(true);
    return;
  }
  if (FeedbackButton* button = reRollButton.TryGet()) button->SetInteractable(false);
  ColorRerollLabel(kWhite);  // a locked button keeps a white label, unlike an unaffordable one
}

void BuildingSetupPanel::SetBattleBtnTogglingPermission(bool status) {
  ignoreBattleBtnToggling = !status;
  UpdateButtons();
}

// Only ever enables the button. A lock does not disable it here; StartBattle refuses the press
// instead.
void BuildingSetupPanel::UpdateButtons() {
  if (ignoreBattleBtnToggling) return;
  if (FeedbackButton* button = battleButton.TryGet()) button->SetInteractable(true);
}

BuildingSetupPanel::BattlePress BuildingSetupPanel::JudgeBattlePress(bool battleLocked, bool hasActiveWeapon,
                                                                     int coins, int levelIndex,
                                                                     bool warnedBefore) {
  // The order sets the priority: a lock beats a missing weapon, which beats the coin warning. The
  // warning needs at least kWarnCoins, a level from kFirstWarnedLevel to kLastWarnedLevel with
  // both ends included, and no earlier warning.
  if (battleLocked) return BattlePress::Refused;
  if (!hasActiveWeapon) return BattlePress::NoWeapons;
  if (coins >= kWarnCoins && levelIndex >= kFirstWarnedLevel && levelIndex <= kLastWarnedLevel &&
      !warnedBefore)
    return BattlePress::Warning;
  return BattlePress::StartWave;
}

void BuildingSetupPanel::StartBattle() {
  FeedbackButton* button = battleButton.TryGet();
  // All arguments are evaluated before the verdict, so these links are called even when the button
  // is locked.
  switch (JudgeBattlePress(ignoreBattleBtnToggling, links.BoardHasActiveWeapon(), Coins(), links.LevelIndex(),
                           oncePerSession)) {
    case BattlePress::Refused:
      if (button) button->OverrideAnimation(false);
      return;
    case BattlePress::NoWeapons:
      if (button) button->OverrideAnimation(false);
      if (SimplePopup* popup = noWeaponsPopup.TryGet()) popup->ShowPopup(kPopupSeconds);
      return;
    case BattlePress::Warning:
      // Set as the warning is raised, so the next press with the same board and coins starts the
      // wave.
      oncePerSession = true;
      if (PanelController* panels = PanelController::Instance())
        panels->OpenSinglePanel<StartBattleWarningPanel>();
      return;
    case BattlePress::StartWave:
      links.StartWave();
      return;
  }
}

void BuildingSetupPanel::PlayAttentionAnimation() {
  attentionSequence_.Kill();
  FeedbackButton* button = reRollButton.TryGet();
  if (!button) return;
  Transform& t = button->transform();
  // Each step is a multiple of this starting scale. From 1 the button squashes to 1.1 by 0.85,
  // swells to 1.15, settles at 1, squashes to 1.1 by 0.9 and settles again, 0.67 s in all. Ending
  // on s lets the loop restart without a jump.
  const Vec3 s = t.localScale();
  attentionSequence_ = tween::MakeSequence();
  attentionSequence_.Append(tween::Scale(t, {1.1f * s.x, 0.85f * s.y, s.z}, 0.12f).SetEase(Ease::InQuad))
      .Append(tween::Scale(t, s * 1.15f, 0.2f).SetEase(Ease::OutQuad))
      .Append(tween::Scale(t, s, 0.15f).SetEase(Ease::InQuad))
      .Append(tween::Scale(t, {1.1f * s.x, 0.9f * s.y, s.z}, 0.1f).SetEase(Ease::OutQuad))
      .Append(tween::Scale(t, s, 0.1f).SetEase(Ease::InQuad))
      .SetLoops(-1, LoopType::Restart)
      .SetDelay(2);
}

// The type is ignored, so a change of any currency restarts the count towards the current coins.
void BuildingSetupPanel::UpdateCurrency(CurrencyType /*type*/) {
  if (!gameObject().activeInHierarchy()) return;
  StopCount();
  int from = 0;
  if (const UiText* label = currencyText.TryGet()) {
    // Counting starts from the number on screen, so a count from 100 to 200 cut off at 140 goes on
    // from 140. Text that does not begin with a number, or one too large for an int, counts from
    // 0.
    const std::string& shown = label->text();
    if (std::from_chars(shown.data(), shown.data() + shown.size(), from).ec != std::errc()) from = 0;
  }
  countRoutine_ = StartRoutine(*this, CountCoins(from, Coins()));
}

void BuildingSetupPanel::StopCount() {
  if (countRoutine_) StopRoutine(countRoutine_);
  // An empty handle makes a repeated call do nothing.
  countRoutine_ = RoutineHandle{};
}

Routine BuildingSetupPanel::CountCoins(int from, int to) {
  float elapsed = 0;
  while (elapsed < kCountSeconds) {
    elapsed += GameTime().deltaTime();
    // The clamp keeps a long frame from overshooting the target. Halves round to even: from 10 to
    // 15 at half time, 2.5 becomes 2 and the label reads 12. A falling balance gives a negative
    // difference and counts down.
    const float share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    SetLabel(currencyText, std::to_string(from + RoundHalfToEven(static_cast<float>(to - from) * share)));
    co_await NextFrame();
  }
  // Writes the exact target whatever the float steps gave, then drops the handle so StopCount does
  // not stop a finished routine.
  SetLabel(currencyText, std::to_string(to));
  countRoutine_ = RoutineHandle{};
}

}  // namespace pg
