#pragma once
// ShapeRenderer: a solid shape centred on its object (rectangle, rounded
// rectangle, circle or ellipse filling size), one colour, no texture.
#include "engine/render/renderer.h"

namespace pg {

class ShapeRenderer : public ComponentOf<ShapeRenderer, Renderer> {
 public:
  enum class Shape { Rectangle, RoundedRectangle, Ellipse };

  Shape shape = Shape::Rectangle;
  Vec2 size{1, 1};            // world units
  float cornerRadius = 0.1f;  // rounded rectangles, world units
  Color color = Color::White();
  int segments = 32;  // per full turn

  void Draw(RenderContext& context) const override;
};

}  // namespace pg
