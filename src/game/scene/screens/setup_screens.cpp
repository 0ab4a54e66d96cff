#include "game/scene/screens_scene.h"

#include "game/screens/building_setup_panel.h"
#include "game/screens/in_game_general_panel.h"

namespace pg {

void AddSetupScreens(ScreenParts& parts) {
  AddPanelObject<BuildingSetupPanel>(parts, "BuildingSetupPanel");
  AddPanelObject<InGameGeneralPanel>(parts, "InGameGeneralPanel");
}

}  // namespace pg
