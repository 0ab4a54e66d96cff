/*
 * Turns rectangles of a graphic's space into draw list geometry. Each one is tinted, its corners
 * are mapped by the matrix, and the mapped corners are compared with the clip. Those fully inside
 * take the list's plain quad or glyph call, those outside are dropped, and only those crossing an
 * edge pay for polygon clipping into triangles.
 */
#include "engine/ui/ui_draw_context.h"

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"

namespace pg {
namespace {

// Only position and local texture coordinates are blended; the rest is copied from p, which is
// right because the corners of one quad share a tint and a texture.
DrawVertex Lerp(const DrawVertex& p, const DrawVertex& q, float t) {
  DrawVertex r = p;
  r.x = p.x + (q.x - p.x) * t, r.y = p.y + (q.y - p.y) * t;
  r.lu = p.lu + (q.lu - p.lu) * t, r.lv = p.lv + (q.lv - p.lv) * t;
  return r;
}

// One edge of Sutherland-Hodgman: keeps the part of the polygon where
// sign * (coordinate - limit) >= 0.
void ClipEdge(std::vector<DrawVertex>& poly, std::vector<DrawVertex>& out, bool onX, float limit,
              float sign) {
  out.clear();
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const DrawVertex& p = poly[i];
    const DrawVertex& q = poly[(i + 1) % n];
    const float dp = sign * ((onX ? p.x : p.y) - limit), dq = sign * ((onX ? q.x : q.y) - limit);
    if (dp >= 0) out.push_back(p);
    // An edge that crosses the limit adds its crossing point: dp = 3 and dq = -1 give t = 0.75.
    // The signs differ here, so dp - dq is never zero.
    if ((dp >= 0) != (dq >= 0)) out.push_back(Lerp(p, q, dp / (dp - dq)));
  }
  poly.swap(out);
}

enum class Overlap { None, Inside, Partly };

// Compares the bounding box of the corners, so a rotated quad may be reported as Partly though
// none of it is inside; AddClipped then ends with too few vertices and adds nothing.
Overlap OverlapOf(const Vec2 c[4], const Rect& clip) {
  Vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo.x = std::min(lo.x, c[i].x), hi.x = std::max(hi.x, c[i].x);
    lo.y = std::min(lo.y, c[i].y), hi.y = std::max(hi.y, c[i].y);
  }
  const Vec2 cmin = clip.min, cmax = clip.max();
  // Merely touching the clip counts as outside, as no area would be shown.
  if (hi.x <= cmin.x || lo.x >= cmax.x || hi.y <= cmin.y || lo.y >= cmax.y) return Overlap::None;
  if (lo.x >= cmin.x && hi.x <= cmax.x && lo.y >= cmin.y && hi.y <= cmax.y) return Overlap::Inside;
  return Overlap::Partly;
}

// Adds the quad (four vertices, counter-clockwise), which crosses the clip's edge, clipped to it.
void AddClipped(DrawList& list, const DrawVertex quad[4], const Rect& clip, int page) {
  float lo[2] = {quad[0].x, quad[0].y}, hi[2] = {quad[0].x, quad[0].y};
  for (int i = 1; i < 4; ++i) {
    lo[0] = std::min(lo[0], quad[i].x), hi[0] = std::max(hi[0], quad[i].x);
    lo[1] = std::min(lo[1], quad[i].y), hi[1] = std::max(hi[1], quad[i].y);
  }
  const Vec2 cmin = clip.min, cmax = clip.max();
  // Kept per thread so their memory is reused from quad to quad; the contents are reset on each
  // call.
  static thread_local std::vector<DrawVertex> poly, scratch;
  static thread_local std::vector<uint32_t> indices;
  poly.assign(quad, quad + 4);
  // A side that the bounding box does not cross could cut nothing, so its pass is skipped.
  if (lo[0] < cmin.x) ClipEdge(poly, scratch, true, cmin.x, 1);
  if (hi[0] > cmax.x) ClipEdge(poly, scratch, true, cmax.x, -1);
  if (lo[1] < cmin.y) ClipEdge(poly, scratch, false, cmin.y, 1);
  if (hi[1] > cmax.y) ClipEdge(poly, scratch, false, cmax.y, -1);
  if (poly.size() < 3) return;
  indices.clear();
  // A fan around vertex 0, valid because a clipped convex quad stays convex: five vertices give
  // 0-1-2, 0-2-3 and 0-3-4.
  for (uint32_t i = 1; i + 1 < poly.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
  list.AddTriangles(poly, indices, page);
}

}  // namespace

void UiDrawContext::EmitQuad(const Rect& r, const SpriteFrame& frame, Color color, float u0, float v0,
                             float u1, float v1) const {
  Color tint = color.WithAlpha(color.a * alpha);
  if (tint.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
  // Bottom-left, bottom-right, top-right, top-left; the lu and lv tables below follow the same
  // order.
  const Vec2 c[4] = {matrix.Apply(r.min), matrix.Apply({r.max().x, r.min.y}), matrix.Apply(r.max()),
                     matrix.Apply({r.min.x, r.max().y})};
  const Overlap overlap = clip ? OverlapOf(c, *clip) : Overlap::Inside;
  if (overlap == Overlap::None) return;
  DrawList& list = *render->list;
  list.SetMaterial(material);
  if (overlap == Overlap::Inside) {
    list.AddQuad(c, frame, tint, u0, v0, u1, v1);
    return;
  }
  const float lu[4] = {u0, u1, u1, u0}, lv[4] = {v0, v0, v1, v1};
  DrawVertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = DrawList::Vertex(c[i], lu[i], lv[i], frame, tint);
  AddClipped(list, quad, *clip, frame.page);
}

void UiDrawContext::EmitGlyph(const Rect& r, float u0, float v0, float u1, float v1, Color color) const {
  Color tint = color.WithAlpha(color.a * alpha);
  if (tint.a <= 0) return;
  const Vec2 c[4] = {matrix.Apply(r.min), matrix.Apply({r.max().x, r.min.y}), matrix.Apply(r.max()),
                     matrix.Apply({r.min.x, r.max().y})};
  const Overlap overlap = clip ? OverlapOf(c, *clip) : Overlap::Inside;
  if (overlap == Overlap::None) return;
  DrawList& list = *render->list;
  list.SetMaterial(material);
  if (overlap == Overlap::Inside) {
    list.AddGlyph(c, u0, v0, u1, v1, tint);
    return;
  }
  // The glyph's atlas rectangle is put into a temporary frame, so its corners can be built by the
  // same DrawList::Vertex call as a sprite's.
  SpriteFrame f;
  f.u0 = u0, f.v0 = v0, f.u1 = u1, f.v1 = v1;
  const float lu[4] = {0, 1, 1, 0}, lv[4] = {0, 0, 1, 1};
  DrawVertex quad[4];
  for (int i = 0; i < 4; ++i) {
    quad[i] = DrawList::Vertex(c[i], lu[i], lv[i], f, tint);
    // Set before clipping, so the points that Lerp creates inherit it.
    quad[i].texture = 1;
  }
  AddClipped(list, quad, *clip, kAnyPage);
}

}  // namespace pg
