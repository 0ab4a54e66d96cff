/*
 * Builds the ribbon mesh and the colour ramp for strips. EmitStrip turns each point into two
 * vertices, joins neighbouring pairs with triangles and adds them to the draw list in one call;
 * EvaluateGradient is a separate lookup over sorted keys.
 */
#include "engine/render/strip.h"

#include <algorithm>

namespace pg {

void EmitStrip(RenderContext& context, const std::vector<StripPoint>& points, const SpriteFrame& frame) {
  if (points.size() < 2) return;
  // Kept between calls: every trail and line builds its ribbon every frame.
  static thread_local std::vector<DrawVertex> verts;
  static thread_local std::vector<uint32_t> idx;
  verts.clear();
  idx.clear();
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // Normal from the neighbouring points, so joints stay the same width.
    Vec2 a = points[i == 0 ? 0 : i - 1].position, b = points[i + 1 < n ? i + 1 : n - 1].position;
    Vec2 dir = (b - a).Normalized();
    // Coinciding neighbours give no direction; the x axis stands in, so the width still spreads
    // along y.
    if (dir == Vec2{}) dir = {1, 0};
    Vec2 normal{-dir.y, dir.x};
    Vec2 off = normal * (points[i].width * 0.5f);
    Color c = points[i].color.WithAlpha(points[i].color.a * context.alpha);
    verts.push_back(DrawList::Vertex(points[i].position - off, points[i].u, 0, frame, c));
    verts.push_back(DrawList::Vertex(points[i].position + off, points[i].u, 1, frame, c));
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    // Point i owns vertices 2i and 2i + 1: segment 1 gives triangles 2, 4, 5 and 2, 5, 3.
    uint32_t k = i * 2;
    idx.insert(idx.end(), {k, k + 2, k + 3, k, k + 3, k + 1});
  }
  context.list->AddTriangles(verts, idx, frame.page);
}

Color EvaluateGradient(const std::vector<GradientKey>& keys, float t) {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.25.
      float span = keys[i].time - keys[i - 1].time;
      return Color::Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1);
    }
  return keys.back().color;
}

}  // namespace pg
