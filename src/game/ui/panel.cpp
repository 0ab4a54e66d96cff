#include "game/ui/panel.h"

#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace pg {
namespace {

Tween FadeAlpha(CanvasGroup& group, float to, float duration) {
  return tween::To<float>([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, duration)
      .SetEase(Ease::OutCubic)
      .SetTarget(group);
}

}  // namespace

void Panel::Init() {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!alwaysOpen) Close(0.2f, true);
}

void Panel::KillFade() const {
  if (canvasGroup) tween::Kill(*canvasGroup);
}

void Panel::Open(float animTime, bool animateFade) {
  gameObject().SetActive(true);
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  isOpen = true;
  // Killed with or without a new fade: a fade-out still running would otherwise
  // deactivate the panel just opened.
  KillFade();
  if (animateFade && canvasGroup) FadeAlpha(*canvasGroup, 1, animTime);
}

void Panel::Close(float animTime, bool animateFade) {
  KillFade();
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  isOpen = false;
  if (animateFade && canvasGroup) {
    Ref<GameObject> object = &gameObject();
    FadeAlpha(*canvasGroup, 0, animTime).OnComplete([object] {
      if (GameObject* o = object.TryGet()) o->SetActive(false);
    });
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace pg
