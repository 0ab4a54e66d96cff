// Enabling and disabling the UI's components changes what their canvases hold.
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_mask.h"

namespace pg {

// Looked up on each call and may be null; UiImage tests the result before using it.
RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
// The mark is set before the derived class's hook runs, in both directions.
void Graphic::OnEnable() {
  RectTransform::MarkStructureDirty();
  OnGraphicEnable();
}
void Graphic::OnDisable() {
  RectTransform::MarkStructureDirty();
  OnGraphicDisable();
}
// The mark is a static call that names no canvas, so a mask needs no link to the canvas it sits
// under.
void RectMask::OnEnable() { RectTransform::MarkStructureDirty(); }
void RectMask::OnDisable() { RectTransform::MarkStructureDirty(); }
void SpriteMask::OnEnable() { RectTransform::MarkStructureDirty(); }
void SpriteMask::OnDisable() { RectTransform::MarkStructureDirty(); }
void CanvasGroup::OnGroupEnable() { RectTransform::MarkStructureDirty(); }
void CanvasGroup::OnGroupDisable() { RectTransform::MarkStructureDirty(); }

}  // namespace pg
