#pragma once
// SceneTutorialMenu: the menu tutorials' view of the deck screens: the navigation
// bar's deck button, the deck screen's card items and the card popup's buttons,
// looked up through the panel controller when a step asks.
#include "engine/object/component.h"
#include "game/tutorials/tutorial_menu.h"

namespace pg {

class UpgradePanelCardUIItem;

class SceneTutorialMenu final : public ComponentOf<SceneTutorialMenu>, public TutorialMenu {
 public:
  FeedbackButton* DeckButton() const override;
  FeedbackButton* CardItem(CardGrid grid, const std::string& cardId) const override;
  const RectTransform* CardIcon(CardGrid grid, const std::string& cardId) const override;
  FeedbackButton* EquipButton() const override;
  FeedbackButton* LevelUpButton() const override;

 private:
  static UpgradePanelCardUIItem* Item(CardGrid grid, const std::string& cardId);
};

}  // namespace pg
