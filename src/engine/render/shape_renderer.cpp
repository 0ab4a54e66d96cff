/*
 * Draws a solid shape as a triangle fan: an outline in local space is transformed to the world and
 * joined to a centre vertex. This relies on the outlines being convex. The vertices sample the
 * atlas's white frame, so the colour comes from the tint.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"

namespace pg {

void ShapeRenderer::Draw(RenderContext& context) const {
  Color tint = color.WithAlpha(color.a * context.alpha);
  if (tint.a <= 0 || size.x <= 0 || size.y <= 0) return;
  Begin(context);
  const SpriteFrame& white = context.atlas->frame(context.atlas->whiteFrame());
  const Transform& t = transform();
  float hw = size.x * 0.5f, hh = size.y * 0.5f;
  // Kept between draws: a shape rebuilds its mesh every frame.
  static thread_local std::vector<Vec2> outline;
  static thread_local std::vector<DrawVertex> verts;
  static thread_local std::vector<uint32_t> idx;
  outline.clear();
  verts.clear();
  idx.clear();
  int n = std::max(segments, 8);
  if (shape == Shape::Rectangle) {
    outline = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  } else if (shape == Shape::Ellipse) {
    for (int i = 0; i < n; ++i) {
      float a = 2 * math::kPi * static_cast<float>(i) / static_cast<float>(n);
      outline.push_back({std::cos(a) * hw, std::sin(a) * hh});
    }
  } else {
    // A radius above half the shorter side would make the corner centres cross.
    float r = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
    const Vec2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    int quarter = std::max(n / 4, 2);
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i <= quarter; ++i) {
        // Corner c sweeps a quarter turn from (c - 1) * 90 degrees, so corner 0, bottom right,
        // runs from -90 to 0. With 32 segments each corner gets nine points.
        float a = (static_cast<float>(c) - 1 + static_cast<float>(i) / static_cast<float>(quarter)) *
                  math::kPi * 0.5f;
        outline.push_back(centres[c] + Vec2{std::cos(a) * r, std::sin(a) * r});
      }
  }
  Vec3 c = t.TransformPoint({0, 0, 0});
  verts.push_back(DrawList::Vertex({c.x, c.y}, 0.5f, 0.5f, white, tint));
  for (Vec2 p : outline) {
    Vec3 w = t.TransformPoint({p.x, p.y, 0});
    verts.push_back(DrawList::Vertex({w.x, w.y}, 0.5f, 0.5f, white, tint));
  }
  auto count = static_cast<uint32_t>(outline.size());
  // The modulo closes the fan: a rectangle's last triangle is 0, 4, 1.
  for (uint32_t i = 0; i < count; ++i) idx.insert(idx.end(), {0u, 1 + i, 1 + (i + 1) % count});
  context.list->AddTriangles(verts, idx, white.page);
}

}  // namespace pg
