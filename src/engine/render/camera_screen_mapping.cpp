/*
 * Converts points through the main camera, looked up afresh on each call, flipping y on the
 * viewport side of the conversion.
 */
#include "engine/render/camera_screen_mapping.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace pg {
namespace {
// The flip is its own inverse, so both directions share it: at height 600, y 100 becomes 500 and
// 500 becomes 100.
Vec2 FlipY(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
}  // namespace

std::optional<Vec2> MainCameraWorldToScreen(Vec2 world) {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return FlipY(camera->WorldToScreenPoint(world));
}

std::optional<Vec2> MainCameraScreenToWorld(Vec2 screen) {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return camera->ScreenToWorldPoint(FlipY(screen));
}

Vec2 MainCameraScreenMapping::ScreenToWorld(Vec2 screen) const {
  return MainCameraScreenToWorld(screen).value_or(screen);
}

Vec2 MainCameraScreenMapping::WorldToScreen(Vec2 world) const {
  return MainCameraWorldToScreen(world).value_or(world);
}

}  // namespace pg
