#pragma once
// GraphicRaycaster: beside a nested Canvas that overrides sorting, lets the
// pointer hit the graphics of that lifted subtree (see canvas.h).
#include "engine/object/component.h"
#include "engine/ui/rect_transform.h"

namespace pg {

class GraphicRaycaster : public ComponentOf<GraphicRaycaster> {
 protected:
  void OnEnable() override { RectTransform::MarkStructureDirty(); }
  void OnDisable() override { RectTransform::MarkStructureDirty(); }
};

}  // namespace pg
