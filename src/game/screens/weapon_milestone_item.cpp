/*
 * Fills one milestone row from the rarity controller's lists, or hides it and logs an error when
 * the step has no entry.
 */
#include "game/screens/weapon_milestone_item.h"

#include <fmt/format.h>

#include <string>

#include "engine/content/enum_names.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_text.h"
#include "game/content/rarity_data.h"
#include "game/core/tov_log.h"
#include "game/progression/rarity_controller.h"

namespace pg {

void WeaponMilestoneUIItem::SetData(int rarityIndex, int weaponLevel) {
  const RarityController* rarity = RarityController::Instance();
  // Both lists must reach the index and the rarity entry must be set: with five levels but four
  // rarities, index 4 is refused.
  const bool inLists =
      rarity && rarityIndex >= 0 && rarityIndex < static_cast<int>(rarity->raritiesDistribution.size()) &&
      rarityIndex < static_cast<int>(rarity->rarities.size()) && rarity->rarities[rarityIndex];
  // Also shows a row again that an earlier call had hidden.
  gameObject().SetActive(inLists);
  if (!inLists) {
    TovLog::LogError("No rarity step " + std::to_string(rarityIndex) + " for a milestone row", this);
    return;
  }
  const int required = rarity->raritiesDistribution[rarityIndex];
  if (UiText* text = milestoneLevelRequirement.get()) text->SetText(fmt::format("Lvl {0}", required));
  if (UiText* text = milestoneDescription.get())
    text->SetText(
        fmt::format("Increase weapon rarity to {0}", EnumName(rarity->rarities[rarityIndex]->rarity)));
  // The required level itself counts: for 10, level 10 is bright and unlocked, level 9 half faded
  // with the lock.
  const bool reached = weaponLevel >= required;
  if (CanvasGroup* group = m_CanvasGroup.get()) group->alpha = reached ? 1.0f : 0.5f;
  if (GameObject* lock = lockIcon.get()) lock->SetActive(!reached);
}

}  // namespace pg
