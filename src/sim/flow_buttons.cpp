/*
 * Turns the player's intentions into presses on real controls. Press looks the button up and
 * either hands it to PressOnScreen or makes the direct call and counts it. PressOnScreen is where
 * the on-screen paths meet: it runs frames until PressRefusal has no objection, scripts the press
 * and release, and demands that onClick fires. The longer routes, such as the deck visit, chain
 * several such presses, so one call can run many game frames, and panel state has to be read again
 * between steps.
 */
#include "sim/flow_buttons.h"

#include <string_view>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/input/scripted_pointer.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/ui/ui_module.h"
#include "game/board/building_shop_controller.h"
#include "game/core/currency_type.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "sim/scripted_battle.h"

namespace pg {

// Without a UiModule even a built button counts as missing, which sends Press to the direct call.
// A button returned here may still be hidden or disabled: the wait in PressOnScreen deals with
// that.
FeedbackButton* FlowButtons::OnScreen(ScreenButton which) const {
  return battle_.engine().services().Find<UiModule>() ? FindScreenButton(which) : nullptr;
}

void FlowButtons::Press(ScreenButton which, const std::function<void()>& direct) {
  if (FeedbackButton* found = OnScreen(which)) {
    PressOnScreen(which, *found);
    return;
  }
  ++calledDirectly_;
  direct();
}

void FlowButtons::PressOnScreen(ScreenButton which, FeedbackButton& found) {
  PressOnScreen(std::string(ScreenButtonTitle(which)), found);
}

// There is no direct call to fall back on here, so a missing UI module is an error. The test must
// come first, since PressOnScreen dereferences the module unchecked.
void FlowButtons::PressControl(FeedbackButton& control, const std::string& title) {
  if (!battle_.engine().services().Find<UiModule>()) throw PressRefused(title + ": no UI to press it through");
  PressOnScreen(title, control);
}

void FlowButtons::PressOnScreen(const std::string& title, FeedbackButton& found) {
  UiModule& ui = *battle_.engine().services().Find<UiModule>();
  // The frames run below can destroy the button, so it is held by a Ref and tested again on each
  // round before it is used.
  Ref<FeedbackButton> button = found;
  // Its screen may still be fading in, as a person would wait for it.
  for (int waited = 0;; ++waited) {
    if (!button) throw PressRefused(title + " went away");
    const std::string why = PressRefusal(ui, *button);
    if (why.empty()) break;
    // With the limit at 900, the button is tried 901 times with 900 frames run in between before
    // this throws.
    if (waited >= kMaxWaitFrames) throw PressRefused(title + " refused the press: " + why);
    frame_();
  }
  // The optional is certain to be filled: PressRefusal returned empty just now, which it does only
  // after finding this centre. Running a frame in between would void that.
  const Vec2 centre = *ButtonScreenCentre(*button);
  bool clicked = false;
  // Subscribed before the script starts, so an early click is not missed. `heard` is declared
  // after `clicked` and so destroyed before it, also when a throw leaves the function, and the
  // callback does not outlive the flag it writes to.
  ScopedSubscription heard(button->onClick, [&clicked] { clicked = true; });
  script_.Press(centre).NextFrame().Release(centre);
  while (!script_.finished()) frame_();
  // Posted through a window, the release arrives a frame later.
  for (int i = 0; i < kEchoFrames && !clicked; ++i) frame_();
  // A delivered press is not enough: only the click itself counts as success, so the counter below
  // leaves out presses that had no effect.
  if (!clicked) throw PressRefused(title + " did not take the press");
  ++pressedOnScreen_;
}

void FlowButtons::StartBattle() {
  Press(ScreenButton::HomeBattle, [this] { battle_.game().StartBattle(); });
}

void FlowButtons::UpgradeWall() {
  Press(ScreenButton::HomeWallUpgrade, [] { WallController::Instance()->UpgradeWall(); });
}

// Through the deck screen: the navigation bar's deck button, the card, the popup's
// level-up, the popup's close and the bar's button back home. Without the deck
// screens, the level-up's own call.
void FlowButtons::LevelUpCard(const CardData& card) {
  NavigationPanel* bar = PanelController::GetPanel<NavigationPanel>();
  UpgradePanel* deck = PanelController::GetPanel<UpgradePanel>();
  UpgradePopUpPanel* popup = PanelController::GetPanel<UpgradePopUpPanel>();
  GameObject* deckButton = bar ? bar->GetDeckBtnTransform() : nullptr;
  // All parts of the route are checked before the first press, so the visit is not begun when a
  // screen is missing. The direct branch then has to do the whole purchase itself: pay, tell the
  // difficulty controller, upgrade.
  if (!OnScreen(ScreenButton::HomeBattle) || !deck || !popup || !deckButton ||
      !deckButton->GetComponent<FeedbackButton>()) {
    ++calledDirectly_;
    CardController* cards = CardController::Instance();
    // The price is that of the next level, so a card at level 3 pays what level 4 asks. It is
    // worked out and charged before UpgradeWeapon gets the card.
    CurrencyController::Instance()->ChangeAmount(-cards->GetRequiredGoldForUpgrade(card.level + 1),
                                                 CurrencyType::Gold, false);
    if (DifficultyController* difficulty = DifficultyController::Instance()) difficulty->OnWeaponUpgradeBought();
    cards->UpgradeWeapon(card);
    return;
  }
  PressOnScreen(ScreenButton::OpenDeck, *deckButton->GetComponent<FeedbackButton>());
  FeedbackButton* item = nullptr;
  // Cards are matched by address, not by id: the caller must pass the very CardData the deck items
  // point to. A copy would match none of them and end in the throw below.
  for (const auto& list : {deck->equippedCards, deck->cardsInCollection})
    for (const Ref<UpgradePanelCardUIItem>& shown : list)
      if (const UpgradePanelCardUIItem* i = shown.TryGet(); i && i->GetCardData() == &card) item = i->button.TryGet();
  if (!item) throw PressRefused("the deck screen does not show the card " + card.id);
  PressOnScreen(ScreenButton::DeckCard, *item);
  if (FeedbackButton* levelUp = popup->levelUpButton.TryGet()) PressOnScreen(ScreenButton::CardLevelUp, *levelUp);
  LeaveDeckScreens();
}

// Can be called when neither screen is open, as each is pressed away only if it shows. The popup
// goes first because it may cover the bar's button.
void FlowButtons::LeaveDeckScreens() {
  FeedbackButton* home = OnScreen(ScreenButton::HomeBattle);
  if (!home) return;
  UpgradePopUpPanel* popup = PanelController::GetPanel<UpgradePopUpPanel>();
  if (popup && popup->IsOpen()) {
    // The popup closes by its close button or a tap beside it: whichever a press reaches.
    UiModule& ui = *battle_.engine().services().Find<UiModule>();
    FeedbackButton* close = nullptr;
    // Takes the first control in list order that a press reaches, and tries the whole list again
    // after each frame. The loop is left before another frame runs, so the raw pointer is still
    // fresh when it is pressed.
    for (int waited = 0; !close; ++waited) {
      for (const Ref<FeedbackButton>& c : popup->closeButton)
        if (FeedbackButton* b = c.TryGet(); b && !close && PressRefusal(ui, *b).empty()) close = b;
      if (close) break;
      if (waited >= kMaxWaitFrames) throw PressRefused("the card popup shows no close control a press reaches");
      frame_();
    }
    PressOnScreen(ScreenButton::CardPopupClose, *close);
  }
  // In the deck view the bar's battle button leads home.
  const UpgradePanel* deck = PanelController::GetPanel<UpgradePanel>();
  // The open deck is a condition because StartBattle presses this same button: with the deck
  // closed, the press could begin a battle instead.
  if (deck && deck->IsOpen()) PressOnScreen(ScreenButton::HomeBattle, *home);
}

void FlowButtons::StartWave() {
  Press(ScreenButton::SetupStartWave, [this] { battle_.game().StartWave(); });
  // Finding the button only tells that the warning panel is built, not that it shows. So the loop
  // below watches for either outcome: the battle begins, or the warning becomes pressable. If
  // neither happens within 60 frames, it returns without an error.
  FeedbackButton* warning = OnScreen(ScreenButton::WarningStartWave);
  if (!warning) return;
  UiModule& ui = *battle_.engine().services().Find<UiModule>();
  Ref<FeedbackButton> shown = *warning;
  for (int i = 0; i < kWarningFrames && !battle_.InBattle(); ++i) {
    if (shown && PressRefusal(ui, *shown).empty()) {
      PressOnScreen(ScreenButton::WarningStartWave, *shown);
      return;
    }
    frame_();
  }
}

void FlowButtons::Reroll() {
  Press(ScreenButton::SetupReroll, [] { BuildingShopController::Instance()->ReRoll(); });
}

// False means nothing was pressed. Once the strip's button has taken its press, a missing
// confirmation throws instead, so a half-done reset is not mistaken for one that was not on offer.
bool FlowButtons::ResetBoard() {
  const OptionsPanel* options = PanelController::GetPanel<OptionsPanel>();
  FeedbackButton* reset = options && options->IsOpen() ? options->resetBtn.TryGet() : nullptr;
  if (!reset || !reset->gameObject().activeInHierarchy()) return false;
  PressOnScreen(ScreenButton::OptionsResetBoard, *reset);
  FeedbackButton* confirm = FindScreenButton(ScreenButton::ConfirmResetBoard);
  if (!confirm) throw PressRefused("the reset confirmation did not show");
  PressOnScreen(ScreenButton::ConfirmResetBoard, *confirm);
  return true;
}

// Does not wait for the panel to open: a closed or missing one gives false at once, without
// running a frame. Only an open panel gets the usual wait for its button.
bool FlowButtons::CollectNewCard() {
  const NewContentUnlockedPanel* panel = PanelController::GetPanel<NewContentUnlockedPanel>();
  FeedbackButton* collect = panel && panel->IsOpen() ? panel->collectButton.TryGet() : nullptr;
  if (!collect) return false;
  PressOnScreen(ScreenButton::CollectNewCard, *collect);
  return true;
}

void FlowButtons::ReturnToMainMenu() {
  Press(ScreenButton::RewardsContinue, [this] { battle_.game().ReturnToMainMenu(); });
}

}  // namespace pg
