#pragma once
// BattleOverRewardUIItem: one row of the rewards screen's loot list: the icon of
// gold or of a weapon card and how many units of it the chest gave.
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class UiImage;
class UiText;

class BattleOverRewardUIItem final : public ComponentOf<BattleOverRewardUIItem> {
 public:
  std::string rewardId;  // "Gold" or a weapon id
  int amount = 0;
  Ref<UiImage> itemIcon;
  Ref<UiText> itemAmount;

  void SetData(std::string id, const std::string& rewardIcon, int units);
  void UpdateItemAmount();  // one unit more
  void ResetItemAmount();
  bool CompareId(std::string_view id) const { return rewardId == id; }

 private:
  void ShowAmount();
};

}  // namespace pg
