#include "game/scene/screens_scene.h"

#include "game/screens/battle_over_rewards_panel.h"

namespace pg {

void AddRewardsScreen(ScreenParts& parts) {
  AddPanelObject<BattleOverRewardsPanel>(parts, "BattleOverRewardsPanel");
}

}  // namespace pg
