#pragma once
// Camera: an orthographic view centred on its object, orthographicSize world units
// from the centre to the top edge. A camera draws the renderers of its own scene;
// cameras draw in depth order (then scene and hierarchy order), and the first one
// clears to its backgroundColor. A CameraNoise on the same object shakes the view.
// Screen points are pixels of the game viewport (Screen), origin top-left.
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/render/render_registry.h"

namespace pg {

class Camera : public ComponentOf<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;

  // View centre in the world, noise included.
  Vec2 ViewCenter() const;
  // Half width and half height of the view for a screen aspect (width / height).
  Vec2 HalfExtents(float aspect) const { return {orthographicSize * aspect, orthographicSize}; }
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;

  // The active camera tagged "MainCamera", else the first active camera; nullptr without one.
  static Camera* main();

  ~Camera() override { RenderRegistry::Leave(*this, slot_); }

 protected:
  void OnEnable() final { RenderRegistry::Enter(*this, slot_); }
  void OnDisable() final { RenderRegistry::Leave(*this, slot_); }

 private:
  RenderSlot slot_;
};

}  // namespace pg
