/*
 * Turns positions into strip points with width, colour and texture coordinate, based on the
 * distance travelled along the line, and hands them to EmitStrip.
 */
#include "engine/render/line_renderer.h"

#include "engine/object/game_object.h"

namespace pg {

Color LineRenderer::ColorAt(float t) const {
  return colorGradient.empty() ? Color::Lerp(startColor, endColor, t) : EvaluateGradient(colorGradient, t);
}

void LineRenderer::Draw(RenderContext& context) const {
  if (positions.size() < 2) return;
  // Kept between draws: a line rebuilds its ribbon every frame.
  static thread_local std::vector<Vec2> pts;
  static thread_local std::vector<float> along;
  static thread_local std::vector<StripPoint> strip;
  pts.clear();
  for (Vec3 p : positions) {
    Vec3 w = useWorldSpace ? p : transform().TransformPoint(p);
    pts.push_back({w.x, w.y});
  }
  along.assign(pts.size(), 0);
  float length = 0;
  for (size_t i = 1; i < pts.size(); ++i) along[i] = length += Vec2::Distance(pts[i - 1], pts[i]);
  strip.clear();
  for (size_t i = 0; i < pts.size(); ++i) {
    // Points 0, 1 and 4 units along get t 0, 0.25 and 1. When all points coincide the length is 0,
    // and the index spreads t instead.
    float t = length > 0 ? along[i] / length : static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    float width = startWidth + (endWidth - startWidth) * t;
    // Tiling 3 units at startWidth 0.5 gives u 6; the lower bound avoids dividing by zero.
    float u = textureMode == TextureMode::Tile ? along[i] / std::max(startWidth, 1e-4f) : t;
    strip.push_back({pts[i], width, ColorAt(t), u});
  }
  Begin(context);
  EmitStrip(context, strip, context.FrameOrWhite(ref_.Resolve(sprite, *context.atlas)));
}

}  // namespace pg
