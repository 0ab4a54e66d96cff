#pragma once
// Graphic: base of what a canvas draws (images, text). It fills its RectTransform's
// rect, tinted by color, faded by the canvas groups above it and clipped by the
// masks above it. With raycastTarget it is hit by the pointer inside its rect (a
// graphic can narrow that with HitTest); without, the pointer passes through it
// to what lies below. A null material draws with the default sprite material.
#include <memory>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/ui/ui_draw_context.h"

namespace pg {

class Material;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;

  // Adds the graphic's geometry; called by its canvas in draw order.
  virtual void DrawGraphic(UiDrawContext& context) const = 0;
  // A point of the object's own space; the canvas has already checked it lies in rect().
  virtual bool HitTest(Vec2 /*local*/) const { return true; }
  // The size this graphic would like, for layout and content fitting; none: no opinion.
  virtual std::optional<Vec2> PreferredSize(const UiLayoutContext& /*context*/) const { return std::nullopt; }

 protected:
  void OnEnable() final;
  void OnDisable() final;
  virtual void OnGraphicEnable() {}
  virtual void OnGraphicDisable() {}
};

}  // namespace pg
