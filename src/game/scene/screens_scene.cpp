/*
 * Creates the screen canvas below the root, runs the screen builders in drawing order and puts an
 * invisible input blocker on top. The panel controller is handed both objects if one is found
 * below the root, so it has to be created before the screens.
 */
#include "game/scene/screens_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

// A clear image over the whole screen that takes every press while it is up.
GameObject& AddBlocker(Scene& scene, GameObject& canvas) {
  GameObject& blocker = scene.CreateObject("InputBlocker", &canvas);
  blocker.AddComponent<RectTransform>().Stretch();
  UiImage& image = blocker.AddComponent<UiImage>();
  // Zero alpha draws nothing, but the image is still needed as the raycast target that catches
  // presses.
  image.color = {0, 0, 0, 0};
  image.raycastTarget = true;
  blocker.SetActive(false);
  return blocker;
}

}  // namespace

GameObject& AddScreens(Scene& scene, GameObject& root, const ContentDatabase* content) {
  GameObject& canvasObject = scene.CreateObject("ScreenCanvas", &root);
  canvasObject.AddComponent<RectTransform>();
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  canvas.scaler.matchWidthOrHeight = 0.5f;

  ScreenParts parts{scene, canvasObject, root, content};
  AddHomeScreen(parts);
  AddSetupScreens(parts);
  AddBattleHud(parts);
  AddRewardsScreen(parts);
  AddMenuScreens(parts);
  AddDeckScreens(parts);
  AddCurrencyDisplay(parts);
  // Created after every screen so that it lies above them all; an earlier place would leave later
  // screens pressable.
  GameObject& blocker = AddBlocker(scene, canvasObject);

  if (auto* panels = root.GetComponentInChildren<PanelController>(true)) {
    panels->canvas = &canvasObject;
    panels->blockerObject = &blocker;
  }
  return canvasObject;
}

}  // namespace pg
