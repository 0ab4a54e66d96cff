/*
 * Switches a screen's object on and off, keeping isOpen and the canvas group's input flags in
 * step.
 */
#include "game/ui/panel.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"

namespace pg {

void Panel::Init() {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  // Close is virtual, so a screen's override runs here, during start-up.
  if (!alwaysOpen) Close(0.2f, true);
}

void Panel::Open(float /*animTime*/, bool /*animateFade*/) {
  gameObject().SetActive(true);
  // A panel without a canvas group still opens.
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  isOpen = true;
}

void Panel::Close(float /*animTime*/, bool /*animateFade*/) {
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  isOpen = false;
  gameObject().SetActive(false);
}

}  // namespace pg
