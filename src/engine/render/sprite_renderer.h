#pragma once
// SpriteRenderer: draws a sprite of the atlas, centred on its object, tinted by
// color. Simple mode draws the sprite at its own size (or at size when set);
// Sliced mode keeps the borders (sliceBorder, authored pixels: left, bottom,
// right, top) unscaled and stretches the middle to size. A missing sprite draws
// nothing and logs one warning per name.
#include <string>

#include "engine/math/vec4.h"
#include "engine/render/renderer.h"

namespace pg {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
 public:
  enum class DrawMode { Simple, Sliced };

  std::string sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{0, 0};  // world units; zero: the sprite's own size
  Vec4 sliceBorder{0, 0, 0, 0};

  // World size the sprite is drawn at, before the transform's scale; zero when unknown.
  Vec2 DrawSize(const SpriteAtlas& atlas) const;

  void Draw(RenderContext& context) const override;

 private:
  SpriteRef ref_;
  mutable bool warned_ = false;
};

}  // namespace pg
