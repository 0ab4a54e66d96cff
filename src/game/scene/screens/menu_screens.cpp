#include "game/scene/screens_scene.h"

#include "game/screens/options_panel.h"
#include "game/screens/new_content_unlocked_panel.h"

namespace pg {

void AddMenuScreens(ScreenParts& parts) {
  AddPanelObject<OptionsPanel>(parts, "OptionsPanel");
  AddPanelObject<NewContentUnlockedPanel>(parts, "NewContentUnlockedPanel");
}

}  // namespace pg
