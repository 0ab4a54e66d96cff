#pragma once
// WeaponMilestoneUIItem: one rarity step on the card popup: the card level at
// which the card's weapon rises to that rarity, greyed with a lock until the card
// reaches it. A row past the rarity lists (a configuration fault) hides itself.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class CanvasGroup;
class GameObject;
class UiText;

class WeaponMilestoneUIItem final : public ComponentOf<WeaponMilestoneUIItem> {
 public:
  Ref<UiText> milestoneLevelRequirement;
  Ref<UiText> milestoneDescription;
  Ref<CanvasGroup> m_CanvasGroup;
  Ref<GameObject> lockIcon;

  // `rarityIndex` indexes the rarity controller's lists (1 = the first step up).
  void SetData(int rarityIndex, int weaponLevel);
};

}  // namespace pg
