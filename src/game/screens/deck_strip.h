#pragma once
// The deck strip of the navigation bar: four MainMenuWeaponItems, filled by the
// MainMenuWeaponsHandler from the equipped cards in card order (not slot order).
// A tap on a card opens the weapon card popup; an empty slot does nothing.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class FeedbackButton;
class GameObject;
class UiImage;
class UiText;
struct CardData;

class MainMenuWeaponItem final : public ComponentOf<MainMenuWeaponItem> {
 public:
  const CardData* cardData = nullptr;  // the card controller's, or null for an empty slot
  Ref<GameObject> unlocked;            // shown with a card
  Ref<GameObject> locked;              // shown for an empty slot
  Ref<UiImage> weaponImage;
  Ref<UiText> weaponLevelText;
  Ref<GameObject> greenUpgradeNotificationDot;
  Ref<FeedbackButton> button;  // on the item's object

  void SetData(const CardData* card);
};

class MainMenuWeaponsHandler final : public ComponentOf<MainMenuWeaponsHandler> {
 public:
  std::vector<Ref<MainMenuWeaponItem>> weaponItems;  // one per deck slot

  void SetData();
};

// Whether the player can pay `card`'s next level now: gold and pieces both.
bool CanLevelUpNow(const CardData& card);

}  // namespace pg
