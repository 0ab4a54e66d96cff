#pragma once
// RectMask: clips everything below its object to its rect, both the drawing and
// the pointer: a list item scrolled out of the viewport is neither seen nor hit.
// Nested masks clip to their overlap. The clip is the rect's bounds on screen, so a
// rotated mask clips to its bounding box.
#include "engine/object/component.h"

namespace pg {

class RectMask : public ComponentOf<RectMask> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pg
