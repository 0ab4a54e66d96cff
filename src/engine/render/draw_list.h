#pragma once
// DrawList: one frame's geometry from every renderer, in submission order, with a
// sorting layer and order per command. Batches() sorts the commands (layer, then
// order, then submission) and merges neighbours that share a material and a sprite
// page into one draw call. Glyphs sample a second texture, so text batches with
// sprites. CPU only; the GL backend uploads the result.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace pg {

class Material;
struct SpriteFrame;

struct DrawVertex {
  float x = 0, y = 0;
  float lu = 0, lv = 0;                  // local coordinates inside the frame, 0..1
  float fu = 0, fv = 0, fw = 1, fh = 1;  // frame in the atlas: origin and extent
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float texture = 0;  // 0 sprite page, 1 glyph coverage
};

// Which texture a command samples: a sprite page, the glyph atlas (kAnyPage: any
// sprite page may be bound alongside), or nothing particular (kAnyPage too).
inline constexpr int kAnyPage = -1;

struct DrawBatch {
  const Material* material = nullptr;  // nullptr: the default material
  int page = kAnyPage;
  uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  void Clear();

  // Sorting and state of the commands added next.
  void SetSorting(int layer, int order) { layer_ = layer, order_ = order; }
  void SetMaterial(const Material* material) { material_ = material; }

  // A quad; corners counter-clockwise from bottom-left, local (0,0) to (1,1).
  void AddQuad(const Vec2 corners[4], const SpriteFrame& frame, Color color);
  // A quad of part of a frame: local coordinates lu0..lu1, lv0..lv1 (v up).
  void AddQuad(const Vec2 corners[4], const SpriteFrame& frame, Color color, float lu0, float lv0, float lu1,
               float lv1);
  // A glyph quad from the glyph atlas (texture coordinates u0 v0 top-left to u1 v1).
  void AddGlyph(const Vec2 corners[4], float u0, float v0, float u1, float v1, Color color);
  // Triangles of one frame; indices are relative to the given vertices.
  void AddTriangles(const std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices, int page);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  // Indices in drawing order after Batches(); batches index into them.
  const std::vector<uint32_t>& sortedIndices() const { return sorted_; }
  size_t commandCount() const { return commands_.size(); }
  const std::vector<DrawBatch>& Batches();

  static DrawVertex Vertex(Vec2 p, float lu, float lv, const SpriteFrame& frame, Color color);

 private:
  struct Command {
    int layer, order;
    const Material* material;
    int page;
    uint32_t firstIndex, indexCount;
  };
  void Push(int page, uint32_t firstIndex);
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<uint32_t> sorted_;
  std::vector<DrawBatch> batches_;
  std::vector<uint32_t> order_scratch_;
  int layer_ = 0, order_ = 0;
  const Material* material_ = nullptr;
  bool built_ = false;
};

// 0..1 float colour to bytes, clamped.
inline uint8_t ColorByte(float v) {
  return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

}  // namespace pg
