#include "engine/render/camera_screen_mapping.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace pg {
namespace {
Vec2 FlipY(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
}  // namespace

Vec2 MainCameraScreenMapping::ScreenToWorld(Vec2 screen) const {
  const Camera* camera = Camera::main();
  return camera ? camera->ScreenToWorldPoint(FlipY(screen)) : screen;
}

Vec2 MainCameraScreenMapping::WorldToScreen(Vec2 world) const {
  const Camera* camera = Camera::main();
  return camera ? FlipY(camera->WorldToScreenPoint(world)) : world;
}

}  // namespace pg
