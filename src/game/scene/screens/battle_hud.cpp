#include "game/scene/screens_scene.h"

#include "game/screens/battle_content_panel.h"
#include "game/screens/top_panel.h"
#include "game/screens/wall_health_panel.h"

namespace pg {

void AddBattleHud(ScreenParts& parts) {
  AddPanelObject<BattleContentPanel>(parts, "BattleContentPanel");
  AddPanelObject<TopPanel>(parts, "TopPanel");
  AddPanelObject<WallHealthPanel>(parts, "WallHealthPanel");
}

}  // namespace pg
