#pragma once
// The pointer's screen-to-world mapping through the main camera. Pointer points
// are viewport pixels with y up; the camera's are top-left with y down.
#include <optional>

#include "engine/input/screen_to_world.h"

namespace pg {

// A world point's viewport pixel (y up) through the main camera, and back; none
// while the scene has no main camera.
std::optional<Vec2> MainCameraWorldToScreen(Vec2 world);
std::optional<Vec2> MainCameraScreenToWorld(Vec2 screen);

class MainCameraScreenMapping final : public IScreenToWorld {
 public:
  // Without a camera the point comes back unchanged.
  Vec2 ScreenToWorld(Vec2 screen) const override;
  Vec2 WorldToScreen(Vec2 world) const override;
};

}  // namespace pg
