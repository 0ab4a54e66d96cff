#pragma once
// CanvasGroup: fades everything drawn below its object by alpha; interactable and
// blocksRaycasts are read by pointer routing.
#include "engine/object/component.h"
#include "engine/render/alpha_group.h"

namespace pg {

class CanvasGroup : public ComponentOf<CanvasGroup, AlphaGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  float groupAlpha() const override { return alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
};

}  // namespace pg
