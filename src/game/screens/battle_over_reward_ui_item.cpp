/*
 * Keeps a loot row's amount and its label in step by redrawing the label after each change.
 */
#include "game/screens/battle_over_reward_ui_item.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace pg {

void BattleOverRewardUIItem::SetData(std::string id, const std::string& rewardIcon, int units) {
  rewardId = std::move(id);
  amount = units;
  if (UiImage* icon = itemIcon.TryGet()) icon->sprite = rewardIcon;
  ShowAmount();
}

void BattleOverRewardUIItem::UpdateItemAmount() {
  ++amount;
  ShowAmount();
}

// The id and icon stay, so CompareId still matches the old reward until SetData runs again.
void BattleOverRewardUIItem::ResetItemAmount() {
  amount = 0;
  ShowAmount();
}

void BattleOverRewardUIItem::ShowAmount() {
  if (UiText* text = itemAmount.TryGet()) text->SetText(std::to_string(amount));
}

}  // namespace pg
