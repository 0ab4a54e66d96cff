#pragma once
// TrailRenderer: a ribbon left behind by its moving object. Every LateUpdate it
// records the object's position (when it has moved minVertexDistance) and drops
// points older than time seconds of game time; the head is start width and colour,
// the oldest point end width and colour. Runs headless; only drawing needs the GL.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/strip.h"

namespace pg {

class TrailRenderer : public ComponentOf<TrailRenderer, Renderer> {
 public:
  float time = 0.5f;
  float startWidth = 0.2f, endWidth = 0.0f;
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  std::vector<GradientKey> colorGradient;  // when set, replaces start and end colours (0 = head)
  float minVertexDistance = 0.05f;
  bool emitting = true;
  std::string sprite;

  void Clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void Draw(RenderContext& context) const override;

 protected:
  void OnRendererEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;
    float born;
  };
  std::vector<Point> points_;
  SpriteRef ref_;
};

}  // namespace pg
