/*
 * Maps a world point through the main camera to canvas units and places a rect there; the follower
 * component repeats this in LateUpdate for its target.
 */
#include "game/screens/world_point_follower.h"

#include "engine/object/game_object.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pg {

std::optional<Vec2> WorldToCanvasPoint(const RectTransform& rect, Vec3 world) {
  const Canvas* canvas = rect.canvas();
  if (!canvas || canvas->scaleFactor() <= 0) return std::nullopt;
  const std::optional<Vec2> screen = MainCameraWorldToScreen(world.xy());
  if (!screen) return std::nullopt;
  // Screen pixels divided by the canvas scale: pixel 1080 at scale 2 is canvas unit 540.
  return *screen / canvas->scaleFactor();
}

bool PlaceOverWorldPoint(RectTransform& rect, Vec3 world, Vec2 offset) {
  const std::optional<Vec2> at = WorldToCanvasPoint(rect, world);
  if (!at) return false;
  // Anchored positions count from the anchors, so these must be set to the corner first.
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
