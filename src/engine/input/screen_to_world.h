#pragma once
// IScreenToWorld: the camera's mapping between screen points (drawable pixels, y up)
// and world points, supplied by the renderer so input needs no renderer.
// OrthoScreenMapping is that mapping for an orthographic camera, usable headless.
#include "engine/math/vec.h"

namespace pg {

class IScreenToWorld {
 public:
  virtual ~IScreenToWorld() = default;
  virtual Vec2 ScreenToWorld(Vec2 screen) const = 0;
  virtual Vec2 WorldToScreen(Vec2 world) const = 0;
};

// Orthographic camera centred on `centre`, showing 2 x orthographicSize world units
// from bottom to top of a viewport of the given pixel size; no rotation.
struct OrthoScreenMapping final : IScreenToWorld {
  Vec2 centre;
  float orthographicSize = 5;
  Vec2 viewport{1080, 1920};

  OrthoScreenMapping() = default;
  OrthoScreenMapping(Vec2 c, float size, Vec2 pixels) : centre(c), orthographicSize(size), viewport(pixels) {}
  Vec2 ScreenToWorld(Vec2 screen) const override;
  Vec2 WorldToScreen(Vec2 world) const override;
};

}  // namespace pg
