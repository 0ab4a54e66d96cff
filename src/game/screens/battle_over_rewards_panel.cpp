#include "game/screens/battle_over_rewards_panel.h"

#include "game/progression/chest_index.h"

namespace pg {

void BattleOverRewardsPanel::SetData(float percent, std::vector<RewardData> rewardList) {
  percentCompleted = percent;
  chestIndex = ChestIndexFor(percent);
  rewards = std::move(rewardList);
}

}  // namespace pg
