/*
 * Scales offsets from the viewport's middle into offsets from the camera centre, and back.
 */
#include "engine/input/screen_to_world.h"

namespace pg {

Vec2 OrthoScreenMapping::ScreenToWorld(Vec2 screen) const {
  // Written as a negated test so that NaN also returns here.
  if (!(viewport.y > 0)) return centre;
  float unitsPerPixel = 2 * orthographicSize / viewport.y;
  return centre + (screen - viewport * 0.5f) * unitsPerPixel;
}

Vec2 OrthoScreenMapping::WorldToScreen(Vec2 world) const {
  if (!(orthographicSize > 0)) return viewport * 0.5f;
  float pixelsPerUnit = viewport.y / (2 * orthographicSize);
  return viewport * 0.5f + (world - centre) * pixelsPerUnit;
}

}  // namespace pg
