#include "game/screens/world_point_follower.h"

#include "engine/object/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pg {

std::optional<Vec2> WorldToCanvasPoint(const RectTransform& rect, Vec3 world) {
  const Camera* camera = Camera::main();
  const Canvas* canvas = rect.canvas();
  if (!camera || !canvas || canvas->scaleFactor() <= 0) return std::nullopt;
  const Vec2 screen = camera->WorldToScreenPoint(world.xy());  // origin top-left
  return Vec2{screen.x, static_cast<float>(Screen::height()) - screen.y} / canvas->scaleFactor();
}

bool PlaceOverWorldPoint(RectTransform& rect, Vec3 world, Vec2 offset) {
  const std::optional<Vec2> at = WorldToCanvasPoint(rect, world);
  if (!at) return false;
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetAnchoredPosition(*at + offset);
  return true;
}

void WorldPointFollower::LateUpdate() {
  GameObject* followed = target.TryGet();
  RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (followed && rect) PlaceOverWorldPoint(*rect, followed->transform().position(), offset);
}

}  // namespace pg
