#pragma once
// What a Graphic sees while its canvas draws it, and while its canvas lays it out.
// Quads go through EmitQuad, which maps them to the draw list's space and clips
// them to the masks above the graphic (drawing and hits are clipped alike).
#include <optional>

#include "engine/math/vec.h"
#include "engine/render/render_context.h"
#include "engine/ui/affine_2d.h"
#include "engine/ui/rect.h"

namespace pg {

class Material;
struct SpriteFrame;

struct UiDrawContext {
  RenderContext* render = nullptr;
  Affine2D matrix;           // the graphic's space to the draw list's space
  float alpha = 1;           // product of the canvas groups above the graphic
  std::optional<Rect> clip;  // in the draw list's space; none: unclipped
  const Material* material = nullptr;

  // A rectangle of the graphic's space showing part of a frame (local 0..1 in u and
  // v, v up) in a colour; the colour's alpha is multiplied by `alpha` here.
  void EmitQuad(const Rect& r, const SpriteFrame& frame, Color color, float u0 = 0, float v0 = 0,
                float u1 = 1, float v1 = 1) const;
  // A glyph of the glyph atlas (atlas coordinates u0 v0 top-left to u1 v1).
  void EmitGlyph(const Rect& r, float u0, float v0, float u1, float v1, Color color) const;
};

struct UiLayoutContext {
  const FontMetrics* font = nullptr;  // null: text has no preferred size
  const SpriteAtlas* atlas = nullptr;
};

}  // namespace pg
