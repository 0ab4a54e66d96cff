/*
 * Collects quads, glyphs and triangle meshes into shared vertex and index arrays, and records each
 * addition as a command with the layer, order and material set at that moment. Batches() sorts
 * command numbers, copies their index ranges into a second array in that order and extends the
 * last batch while the state matches. Vertices stay where they were added; just the indices are
 * rearranged. The result is kept until the next addition or Clear().
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>

#include "engine/render/sprite_atlas.h"

namespace pg {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  sorted_.clear();
  batches_.clear();
  // Sorting and material return to their defaults as well, so they have to be set again after
  // clearing.
  layer_ = order_ = 0;
  material_ = nullptr;
  built_ = false;
}

DrawVertex DrawList::Vertex(Vec2 p, float lu, float lv, const SpriteFrame& frame, Color color) {
  DrawVertex v;
  v.x = p.x, v.y = p.y;
  v.lu = lu, v.lv = lv;
  // Local v runs upwards; atlas rows run downwards.
  v.fu = frame.u0, v.fv = frame.v1, v.fw = frame.u1 - frame.u0, v.fh = frame.v0 - frame.v1;
  v.r = ColorByte(color.r), v.g = ColorByte(color.g), v.b = ColorByte(color.b), v.a = ColorByte(color.a);
  return v;
}

void DrawList::Push(int page, uint32_t firstIndex) {
  // The command covers the indices from firstIndex to the current end, so a caller notes the index
  // count first, appends, and pushes last.
  commands_.push_back(
      {layer_, order_, material_, page, firstIndex, static_cast<uint32_t>(indices_.size()) - firstIndex});
  built_ = false;
}

void DrawList::AddQuad(const Vec2 corners[4], const SpriteFrame& frame, Color color) {
  AddQuad(corners, frame, color, 0, 0, 1, 1);
}

void DrawList::AddQuad(const Vec2 corners[4], const SpriteFrame& frame, Color color, float lu0, float lv0,
                       float lu1, float lv1) {
  auto base = static_cast<uint32_t>(vertices_.size());
  uint32_t first = static_cast<uint32_t>(indices_.size());
  vertices_.push_back(Vertex(corners[0], lu0, lv0, frame, color));
  vertices_.push_back(Vertex(corners[1], lu1, lv0, frame, color));
  vertices_.push_back(Vertex(corners[2], lu1, lv1, frame, color));
  vertices_.push_back(Vertex(corners[3], lu0, lv1, frame, color));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  Push(frame.page, first);
}

void DrawList::AddGlyph(const Vec2 corners[4], float u0, float v0, float u1, float v1, Color color) {
  SpriteFrame f;
  f.u0 = u0, f.v0 = v0, f.u1 = u1, f.v1 = v1;
  auto base = static_cast<uint32_t>(vertices_.size());
  uint32_t first = static_cast<uint32_t>(indices_.size());
  const float lu[4] = {0, 1, 1, 0}, lv[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    DrawVertex v = Vertex(corners[i], lu[i], lv[i], f, color);
    v.texture = 1;
    vertices_.push_back(v);
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  Push(kAnyPage, first);
}

void DrawList::AddTriangles(const std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices,
                            int page) {
  if (indices.empty()) return;
  auto base = static_cast<uint32_t>(vertices_.size());
  uint32_t first = static_cast<uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t i : indices) indices_.push_back(base + i);
  Push(page, first);
}

const std::vector<DrawBatch>& DrawList::Batches() {
  if (built_) return batches_;
  built_ = true;
  batches_.clear();
  sorted_.clear();
  sorted_.reserve(indices_.size());
  auto& order = order_scratch_;
  order.resize(commands_.size());
  std::iota(order.begin(), order.end(), 0u);
  // Commands with (layer, order) of (1,0), (0,5), (0,5) are visited as 1, 2, 0; a plain sort could
  // swap the two equal ones.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    const Command &x = commands_[a], &y = commands_[b];
    return x.layer != y.layer ? x.layer < y.layer : x.order < y.order;
  });
  for (uint32_t ci : order) {
    const Command& c = commands_[ci];
    // Only the last batch is a candidate, since joining an earlier one would change what is drawn
    // on top. With one material, pages 2, kAnyPage, 2 make one batch, while 2, 3, 2 make three.
    bool merge = !batches_.empty() && batches_.back().material == c.material &&
                 (c.page == kAnyPage || batches_.back().page == kAnyPage || batches_.back().page == c.page);
    if (!merge) batches_.push_back({c.material, c.page, static_cast<uint32_t>(sorted_.size()), 0});
    DrawBatch& b = batches_.back();
    // A batch begun by glyphs takes the first real page that joins it, and later sprites must then
    // match that page.
    if (b.page == kAnyPage) b.page = c.page;
    sorted_.insert(sorted_.end(), indices_.begin() + c.firstIndex,
                   indices_.begin() + c.firstIndex + c.indexCount);
    b.indexCount += c.indexCount;
  }
  return batches_;
}

}  // namespace pg
