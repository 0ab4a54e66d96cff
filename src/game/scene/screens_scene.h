#pragma once
// The game's screens: one screen canvas over the battle view holding every panel,
// and the full-screen input blocker the panel controller raises. Each family of
// screens is built by its own function in its own file; AddScreens calls them in
// drawing order (later ones on top).
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace pg {

class ContentDatabase;

struct ScreenParts {
  Scene& scene;
  GameObject& canvas;  // the screen canvas; panels go directly below it
  GameObject& root;    // the start-up object, for lookups of the controllers
  const ContentDatabase* content;  // null in scenes without content
};

// Builds the canvas and every screen below `root`, and hands the canvas and the
// blocker to the panel controller. Returns the canvas.
GameObject& AddScreens(Scene& scene, GameObject& root, const ContentDatabase* content);

// A panel's object below the canvas: stretched over it, with a canvas group for
// the panel's fades and raycast switch, and the panel component T.
template <class T>
T& AddPanelObject(ScreenParts& parts, const std::string& name) {
  GameObject& object = parts.scene.CreateObject(name, &parts.canvas);
  object.AddComponent<RectTransform>().Stretch();
  object.AddComponent<CanvasGroup>();
  return object.AddComponent<T>();
}

void AddHomeScreen(ScreenParts& parts);       // HomePanel
void AddSetupScreens(ScreenParts& parts);     // BuildingSetupPanel, InGameGeneralPanel and its warnings
void AddBattleHud(ScreenParts& parts);        // BattleContentPanel, TopPanel, WallHealthPanel
void AddRewardsScreen(ScreenParts& parts);    // BattleOverRewardsPanel
void AddMenuScreens(ScreenParts& parts);      // OptionsPanel, NewContentUnlockedPanel, SettingsPanel
void AddDeckScreens(ScreenParts& parts);      // UpgradePanel, NavigationPanel, UpgradePopUpPanel
void AddCurrencyDisplay(ScreenParts& parts);  // CurrencyPanel, above the other screens

}  // namespace pg
