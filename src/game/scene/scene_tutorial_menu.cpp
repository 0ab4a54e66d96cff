/*
 * Finds the deck screens' buttons and icons for the menu tutorials by asking PanelController for
 * the panel at each call. The panel, the card item or the widget may be missing, and the answer is
 * then null, so a caller has to check each result. CardItem and CardIcon share Item, which looks a
 * card up by its id in one of the two grids.
 */
#include "game/scene/scene_tutorial_menu.h"

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/progression/card_data.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

FeedbackButton* SceneTutorialMenu::DeckButton() const {
  const NavigationPanel* bar = PanelController::GetPanel<NavigationPanel>();
  GameObject* deck = bar ? bar->GetDeckBtnTransform() : nullptr;
  return deck ? deck->GetComponent<FeedbackButton>() : nullptr;
}

// An empty id names no card: an empty deck slot's item shows none either.
UpgradePanelCardUIItem* SceneTutorialMenu::Item(CardGrid grid, const std::string& cardId) {
  const UpgradePanel* deck = PanelController::GetPanel<UpgradePanel>();
  if (!deck || cardId.empty()) return nullptr;
  // A grid value other than Equipped searches the collection. Items whose reference is empty or
  // that show no card are skipped, and the first match wins.
  for (const Ref<UpgradePanelCardUIItem>& shown : grid == CardGrid::Equipped ? deck->equippedCards
                                                                             : deck->cardsInCollection)
    if (UpgradePanelCardUIItem* item = shown.TryGet())
      if (const CardData* card = item->GetCardData(); card && card->id == cardId) return item;
  return nullptr;
}

FeedbackButton* SceneTutorialMenu::CardItem(CardGrid grid, const std::string& cardId) const {
  UpgradePanelCardUIItem* item = Item(grid, cardId);
  return item ? item->button.TryGet() : nullptr;
}

// Gives the rectangle of the weapon's art, where CardItem gives the card's button.
const RectTransform* SceneTutorialMenu::CardIcon(CardGrid grid, const std::string& cardId) const {
  const UpgradePanelCardUIItem* item = Item(grid, cardId);
  const UiImage* icon = item ? item->weaponImage.TryGet() : nullptr;
  return icon ? icon->GetComponent<RectTransform>() : nullptr;
}

FeedbackButton* SceneTutorialMenu::EquipButton() const {
  const UpgradePopUpPanel* popup = PanelController::GetPanel<UpgradePopUpPanel>();
  return popup ? popup->equipButton.TryGet() : nullptr;
}

FeedbackButton* SceneTutorialMenu::LevelUpButton() const {
  const UpgradePopUpPanel* popup = PanelController::GetPanel<UpgradePopUpPanel>();
  return popup ? popup->levelUpButton.TryGet() : nullptr;
}

}  // namespace pg
