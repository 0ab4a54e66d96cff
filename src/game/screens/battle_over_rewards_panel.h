#pragma once
// BattleOverRewardsPanel: the rewards screen after a battle: the chest, the share
// of the battle completed and the rewards paid.
// Still minimal: it keeps what it is handed; the screen, its chest and the reward
// icons come with the screens.
#include <vector>

#include "engine/object/component.h"
#include "game/progression/reward_data.h"
#include "game/ui/panel.h"

namespace pg {

class BattleOverRewardsPanel final : public ComponentOf<BattleOverRewardsPanel, Panel> {
 public:
  float percentCompleted = 0;
  int chestIndex = -1;
  std::vector<RewardData> rewards;

  void SetData(float percent, std::vector<RewardData> rewardList);
};

}  // namespace pg
