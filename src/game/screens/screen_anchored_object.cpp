/*
 * Each late update takes the centre of the anchor rectangle from screen to world and moves the
 * object's x and y there.
 */
#include "game/screens/screen_anchored_object.h"

#include "engine/object/game_object.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pg {

void ScreenAnchoredObject::LateUpdate() {
  const RectTransform* rect = anchor.TryGet();
  if (!rect || !rect->canvas()) return;
  // A screen canvas's root space is viewport pixels.
  const std::optional<Vec2> world = MainCameraScreenToWorld(rect->rootMatrix().Apply(rect->rect().center()));
  // The object keeps its own z, and stays where it was when no world point is found.
  if (world) transform().SetPosition({world->x, world->y, transform().position().z});
}

}  // namespace pg
