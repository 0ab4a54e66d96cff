#include "game/screens/screen_anchored_object.h"

#include "engine/object/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pg {

void ScreenAnchoredObject::LateUpdate() {
  const RectTransform* rect = anchor.TryGet();
  const Camera* camera = Camera::main();
  if (!rect || !camera || !rect->canvas()) return;
  // A screen canvas's root space is pixels with y up; the camera's are y down.
  const Vec2 screen = rect->rootMatrix().Apply(rect->rect().center());
  const Vec2 world = camera->ScreenToWorldPoint({screen.x, static_cast<float>(Screen::height()) - screen.y});
  transform().SetPosition({world.x, world.y, transform().position().z});
}

}  // namespace pg
