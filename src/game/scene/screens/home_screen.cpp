#include "game/scene/screens_scene.h"

#include "game/screens/home_panel.h"

namespace pg {

void AddHomeScreen(ScreenParts& parts) {
  AddPanelObject<HomePanel>(parts, "HomePanel");
}

}  // namespace pg
