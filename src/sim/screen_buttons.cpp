/*
 * Links the ScreenButton names to live controls and judges whether a press would reach them.
 * FindScreenButton goes from a name to the panel's member, ButtonScreenCentre gives the point to
 * press, and PressRefusal tests that point against the UI's own raycast. The lookup does not check
 * visibility, so a found button must still pass PressRefusal before it is pressed.
 */
#include "sim/screen_buttons.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/screens/battle_over_rewards_panel.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/home_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/reset_board_panel.h"
#include "game/screens/start_battle_warning_panel.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

// A panel's button member, or null while that panel is not built.
template <class P>
FeedbackButton* Member(Ref<FeedbackButton> P::*member) {
  // P is deduced from the member pointer, so &HomePanel::wallUpgradeButton alone picks both the
  // panel to look up and the field to read.
  P* panel = PanelController::GetPanel<P>();
  return panel ? (panel->*member).TryGet() : nullptr;
}

// The root itself counts as well as its descendants, because a raycast may hit a child of the
// button, such as a label, instead of the button's own object.
bool Within(const GameObject& object, const GameObject& root) {
  return &object == &root || object.transform().IsChildOf(root.transform());
}

}  // namespace

// The titles are string literals, so the returned view stays valid for good. The switch has no
// default, which lets a compiler warn when a new enumerator gets no title.
std::string_view ScreenButtonTitle(ScreenButton which) {
  switch (which) {
    case ScreenButton::HomeBattle:
      return "the navigation bar's battle button";
    case ScreenButton::HomeWallUpgrade:
      return "the home screen's wall upgrade button";
    case ScreenButton::SetupStartWave:
      return "the setup screen's battle button";
    case ScreenButton::WarningStartWave:
      return "the start-battle warning's battle button";
    case ScreenButton::SetupReroll:
      return "the shop's reroll button";
    case ScreenButton::RewardsContinue:
      return "the rewards screen's continue button";
    case ScreenButton::CollectNewCard:
      return "the new card's collect button";
    case ScreenButton::OptionsResetBoard:
      return "the options strip's reset button";
    case ScreenButton::ConfirmResetBoard:
      return "the reset confirmation's reset button";
    case ScreenButton::OpenDeck:
      return "the navigation bar's deck button";
    case ScreenButton::DeckCard:
      return "a card on the deck screen";
    case ScreenButton::CardLevelUp:
      return "the card popup's level-up button";
    case ScreenButton::CardPopupClose:
      return "the card popup's close button";
  }
  return "a button";
}

FeedbackButton* FindScreenButton(ScreenButton which) {
  switch (which) {
    case ScreenButton::HomeBattle:
      return Member(&NavigationPanel::battleButton);
    case ScreenButton::HomeWallUpgrade:
      return Member(&HomePanel::wallUpgradeButton);
    case ScreenButton::SetupStartWave:
      return Member(&BuildingSetupPanel::battleButton);
    case ScreenButton::WarningStartWave:
      return Member(&StartBattleWarningPanel::startButton);
    case ScreenButton::SetupReroll:
      return Member(&BuildingSetupPanel::reRollButton);
    case ScreenButton::RewardsContinue:
      return Member(&BattleOverRewardsPanel::continueBtn);
    case ScreenButton::CollectNewCard:
      return Member(&NewContentUnlockedPanel::collectButton);
    case ScreenButton::OptionsResetBoard:
      return Member(&OptionsPanel::resetBtn);
    case ScreenButton::ConfirmResetBoard:
      return Member(&ResetBoardPanel::confirmButton);
    case ScreenButton::CardLevelUp:
      return Member(&UpgradePopUpPanel::levelUpButton);
    case ScreenButton::OpenDeck:
    case ScreenButton::DeckCard:
    case ScreenButton::CardPopupClose:
      return nullptr;  // no single member: the player finds them on the screen
  }
  return nullptr;
}

std::optional<Vec2> ButtonScreenCentre(const FeedbackButton& button) {
  const auto* rect = button.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  // Only a ScreenSpace canvas gives a centre in pixels that a pointer can use. PressRefusal words
  // each empty result the same way, so "squashed flat" can also mean a missing RectTransform or
  // another render mode.
  if (!canvas || canvas->renderMode != Canvas::RenderMode::ScreenSpace) return std::nullopt;
  // A screen canvas's root space is screen pixels.
  const Vec2 centre = rect->rootMatrix().Apply(rect->rect().center());
  // The rect is asked whether it holds its own centre; one that does not has no usable point to
  // press.
  if (!rect->ContainsScreenPoint(centre)) return std::nullopt;
  return centre;
}

// Returns the first reason that applies, or an empty string when a press would land. Callers ask
// again each frame, so a reason may be passing, such as a fade that has not ended.
std::string PressRefusal(UiModule& ui, const FeedbackButton& button) {
  if (!button.gameObject().activeInHierarchy()) return "not on screen";
  if (!button.IsInteractable()) return "not interactable";
  // Pending layout changes could still move the button, so they are applied before the centre is
  // taken and the ray cast at it.
  ui.UpdateLayout();
  const std::optional<Vec2> centre = ButtonScreenCentre(button);
  if (!centre) return "squashed flat";
  // The hit is what a pointer at that point would meet, so a button that is active and enabled can
  // still fail here because another object lies over it.
  const std::optional<UiHit> hit = ui.Raycast(*centre);
  if (!hit || !hit->object) return "not hit by a press at its centre";
  if (!Within(*hit->object, button.gameObject())) return "covered by " + hit->object->name();
  // This flag comes from the hit, not from the button: one that passed IsInteractable above can
  // still be blocked by a group around it.
  if (!hit->interactable) return "under a non-interactable group";
  return {};
}

}  // namespace pg
