#pragma once
// CanvasGroup: fades everything drawn below its object by alpha (world renderers
// and UI alike). For the pointer: without blocksRaycasts nothing below it is hit
// (presses pass through to what lies under it); without interactable what is
// below it is still hit, and so still stops a press, but gets no events. Groups
// nest: alphas multiply, and either switch off anywhere above a target counts.
#include "engine/object/component.h"
#include "engine/render/alpha_group.h"

namespace pg {

class CanvasGroup : public ComponentOf<CanvasGroup, AlphaGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  float groupAlpha() const override { return alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }

 protected:
  void OnGroupEnable() override;
  void OnGroupDisable() override;
};

}  // namespace pg
