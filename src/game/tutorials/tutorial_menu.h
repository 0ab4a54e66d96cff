#pragma once
// TutorialMenu: the menu controls the equip and upgrade tutorials point at, by
// the cards they show. The deck screens lie beside the tutorials, so the scene
// supplies this over them; tests supply a small fake. Null answers: not found.
#include <string>

namespace pg {

class FeedbackButton;
class RectTransform;

enum class CardGrid { Collection, Equipped };

class TutorialMenu {
 public:
  virtual ~TutorialMenu() = default;
  virtual FeedbackButton* DeckButton() const = 0;
  // The button of the first card item of the grid, inactive ones included, that
  // shows the card; and that item's weapon icon.
  virtual FeedbackButton* CardItem(CardGrid grid, const std::string& cardId) const = 0;
  virtual const RectTransform* CardIcon(CardGrid grid, const std::string& cardId) const = 0;
  // The weapon card popup's buttons.
  virtual FeedbackButton* EquipButton() const = 0;
  virtual FeedbackButton* LevelUpButton() const = 0;
};

}  // namespace pg
