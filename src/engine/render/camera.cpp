/*
 * Converts between screen pixels and world points around the view centre, and finds the main
 * camera. Both conversions use the same centre and half extents, so they undo each other.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera_noise.h"

namespace pg {

Vec2 Camera::ViewCenter() const {
  Vec3 p = transform().position();
  Vec2 c{p.x, p.y};
  // Active noise moves the centre itself, so conversions follow a shaking view.
  if (auto* noise = GetComponent<CameraNoise>(); noise && noise->isActiveAndEnabled()) c += noise->offset();
  return c;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Vec2 half = HalfExtents(w / h);
  Vec2 c = ViewCenter();
  // Screen y points down and world y up, hence the flipped sign: pixel (0, 0) maps to the left
  // edge and the top edge.
  return {c.x + (screen.x / w * 2 - 1) * half.x, c.y + (1 - screen.y / h * 2) * half.y};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Vec2 half = HalfExtents(w / h);
  Vec2 c = ViewCenter();
  return {((world.x - c.x) / half.x + 1) * 0.5f * w, (1 - (world.y - c.y) / half.y) * 0.5f * h};
}

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Camera* first = nullptr;
  for (auto& scene : Engine::Current().scenes()) {
    RenderRegistry* registry = RenderRegistry::Of(*scene);
    if (!registry) continue;
    for (Camera* c : registry->cameras()) {
      // A tagged camera in a later scene still beats an untagged one found earlier.
      if (c->gameObject().CompareTag("MainCamera")) return c;
      if (!first) first = c;
    }
  }
  return first;
}

}  // namespace pg
