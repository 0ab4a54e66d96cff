/*
 * Drives the menu's bar, which slides in and out and switches between the home view and the deck
 * view. Open and Close move the whole bar, while OpenHomePanel and OpenUpgradePanel change the
 * active panels and expand or collapse the bar's upper part. The battle button has one action at a
 * time: it starts a battle in the home view and leads back home from the deck view. Gold and card
 * changes refresh the deck strip and the upgrade dot through UpdateData.
 */
#include "game/screens/navigation_panel.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/deck_strip.h"
#include "game/screens/home_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
void NavigationPanel::Init() {
  Panel::Init();
  if (CurrencyController* bank = CurrencyController::Instance())
    currencyChanged_ =
        ScopedSubscription(bank->onActualChanged, [this](CurrencyType type) { UpdateData(type); });
  if (CardController* cards = CardController::Instance())
    cardsChanged_ = ScopedSubscription(cards->onAnyCardDataChange, [this] { UpdateData(); });
  // Starts the bar at its closed place, so the first Open has a distance to slide.
  if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, kClosedPosY});
}

void NavigationPanel::OnDestroy() {
  // The listeners capture this panel's plain pointer, so they are dropped before it goes.
  currencyChanged_.Reset();
  cardsChanged_.Reset();
  navBarAnimationSequence_.Kill();
}

// Does the opening itself instead of calling the base: the object is activated and input enabled
// at once, and only the position is animated. The button is bound to the battle start, since the
// bar opens in its home role.
void NavigationPanel::Open(float /*animTime*/, bool /*animateFade*/) {
  gameObject().SetActive(true);
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->alpha = 1;
  }
  isOpen = true;
  BindBattleButton(&NavigationPanel::StartBattle);
  UpdateData();
  SlideTo(kOpenPosY, Ease::OutBack, false);
}

void NavigationPanel::Close(float /*animTime*/, bool /*animateFade*/) {
  // The bar counts as closed from here on, although its object stays active until the slide ends.
  isOpen = false;
  // No more presses while it slides away: a second tap on the battle button
  // would start a second battle.
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  SlideTo(kClosedPosY, Ease::InBack, true);
}

void NavigationPanel::SlideTo(float posY, Ease ease, bool deactivateAtEnd) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // A closing slide still running would deactivate the bar at its end, so reopening during it has
  // to stop it first. The new slide continues from wherever the bar is.
  tween::Kill(*rect);
  Tween slide = SlideAnchored(*rect, SlideAxis::Y, posY, 0.5f, ease);
  if (deactivateAtEnd) {
    // The callback holds a Ref, so it does nothing if the object is destroyed before the slide
    // ends.
    Ref<GameObject> object = &gameObject();
    slide.OnComplete([object] {
      if (GameObject* o = object.TryGet()) o->SetActive(false);
    });
  }
}

void NavigationPanel::UpdateData() {
  if (MainMenuWeaponsHandler* strip = weaponsHandler.get()) strip->SetData();
  GameObject* dot = greenUpgradeNotificationDot.get();
  if (!dot) return;
  const CardController* cards = CardController::Instance();
  const CurrencyController* bank = CurrencyController::Instance();
  int requiredGold = 0;
  // CanUpgradeAny fills requiredGold, so it has to be evaluated before the comparison, and the
  // left-to-right && ensures that. If it reports 300 and the player has 250, the dot stays hidden;
  // a missing controller hides it too.
  dot->SetActive(cards && bank && cards->CanUpgradeAny(requiredGold) &&
                 bank->GetAmount(CurrencyType::Gold) >= requiredGold);
}

// The dots compare no currency but gold, so changes to others are ignored; card changes arrive
// through their own listener.
void NavigationPanel::UpdateData(CurrencyType currencyTypeChanged) {
  if (currencyTypeChanged == CurrencyType::Gold) UpdateData();
}

void NavigationPanel::OpenHomePanel() {
  // The bar lists itself among the active panels, so it stays up while the screens around it
  // change.
  if (PanelController* panels = PanelController::Instance())
    panels->SetActivePanels({typeid(NavigationPanel), typeid(HomePanel), typeid(OptionsPanel)});
  // The deck may have been changed in the upgrade view, so the strip is refilled before it fades
  // back in.
  if (MainMenuWeaponsHandler* strip = weaponsHandler.get()) strip->SetData();
  if (GameObject* highlight = upgradePanelOpenHighlight.get()) highlight->SetActive(false);
  Expand();
  BindBattleButton(&NavigationPanel::StartBattle);
}

void NavigationPanel::OpenUpgradePanel() {
  if (PanelController* panels = PanelController::Instance())
    panels->SetActivePanels({typeid(NavigationPanel), typeid(UpgradePanel)});
  if (GameObject* highlight = upgradePanelOpenHighlight.get()) highlight->SetActive(true);
  Collapse();
  // With the deck view open the same button is the way back, so a press here returns home and
  // starts no battle.
  BindBattleButton(&NavigationPanel::OpenHomePanel);
}

void NavigationPanel::StartBattle() {
  if (startBattle) startBattle();
}

// The battle button's only listeners are this bar's, so clearing them removes
// exactly its two actions.
void NavigationPanel::BindBattleButton(void (NavigationPanel::*action)()) {
  FeedbackButton* button = battleButton.get();
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Subscribe([this, action] { (this->*action)(); });
}

void NavigationPanel::Expand() { Animate(true); }
void NavigationPanel::Collapse() { Animate(false); }

void NavigationPanel::Animate(bool expanded) {
  // Stops a half-finished change, so quick switching does not leave two sequences moving the same
  // parts. The new one starts from the current positions.
  navBarAnimationSequence_.Kill();
  navBarAnimationSequence_ = Sequence();
  CanvasGroup* strip = weaponHolderCanvasGroup.get();
  if (strip) {
    // Input switches at once, before the fade, so a strip that is fading out already takes no
    // taps.
    strip->blocksRaycasts = expanded;
    strip->interactable = expanded;
  }
  // The joined parts run alongside the upper part's slide, and a missing part is simply left out.
  // The strip's fade takes half of animationDuration, so it is finished when the slides are
  // halfway.
  Sequence sequence = tween::MakeSequence();
  if (RectTransform* upper = upperPartRect.get())
    sequence.Append(SlideAnchored(*upper, SlideAxis::Y,
                                  expanded ? upperPartExpandedPosY : upperPartCollapsedPosY,
                                  animationDuration, Ease::OutBack));
  if (strip)
    sequence.Join(tween::To<float>([strip] { return strip->alpha; }, [strip](float a) { strip->alpha = a; },
                                   expanded ? 1.0f : 0.0f, animationDuration / 2));
  if (RectTransform* battle = battleButtonRect.get()) {
    sequence.Join(SlideAnchored(*battle, SlideAxis::Y,
                                expanded ? battleButtonExpandedPosY : battleButtonCollapsedPosY,
                                animationDuration, Ease::OutBack));
    sequence.Join(tween::Scale(battle->transform(),
                               expanded ? battleButtonExpandedScale : battleButtonCollapsedScale,
                               animationDuration)
                      .SetEase(Ease::OutBack));
  }
  sequence.SetLink(gameObject());
  navBarAnimationSequence_ = sequence;
}

}  // namespace pg
