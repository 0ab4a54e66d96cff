/*
 * Takes the centre of the object's rect into its canvas's root space and from there into the
 * world, giving up as soon as a link in that chain is absent.
 */
#include "engine/ui/ui_world_point.h"

#include "engine/input/pointer.h"
#include "engine/object/game_object.h"
#include "engine/service/current_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pg {

std::optional<Vec2> UiWorldPoint(const GameObject& object) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return std::nullopt;
  const Vec2 rootPoint = rect->rootMatrix().Apply(rect->rect().center());
  // Returning before the lookup lets a world canvas work without a Pointer service.
  if (canvas->renderMode == Canvas::RenderMode::WorldSpace) return rootPoint;
  const Pointer* pointer = FindService<Pointer>();
  if (!pointer || !pointer->hasScreenToWorld()) return std::nullopt;
  return pointer->ScreenToWorld(rootPoint);
}

}  // namespace pg
