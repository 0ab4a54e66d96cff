#pragma once
// NewContentUnlockedPanel: reveals a weapon card the player has just unlocked.
// Still minimal: it keeps the cards it was handed; the reveal comes with the screens.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class NewContentUnlockedPanel final : public ComponentOf<NewContentUnlockedPanel, Panel> {
 public:
  std::vector<std::string> cardsShown;  // card ids, oldest first

  void SetData(const std::string& cardId) { cardsShown.push_back(cardId); }
};

}  // namespace pg
