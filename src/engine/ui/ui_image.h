#pragma once
// UiImage: a sprite of the atlas drawn over its rect. Simple stretches the sprite
// to the rect; Sliced keeps the borders (sliceBorder, authored pixels: left,
// bottom, right, top, one canvas unit per pixel) unscaled and stretches the middle;
// Filled shows the part fillAmount (0..1) of the sprite from fillOrigin along the
// fill direction, for bars. An empty sprite name draws a plain rectangle of color.
#include <string>

#include "engine/math/vec4.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace pg {

class UiImage : public ComponentOf<UiImage, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { Start, End };  // left or bottom, right or top

  std::string sprite;
  Type type = Type::Simple;
  Vec4 sliceBorder{0, 0, 0, 0};
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  void DrawGraphic(UiDrawContext& context) const override;
  // Only the filled part is hit.
  bool HitTest(Vec2 local) const override;

 private:
  Rect FilledRect(const Rect& full) const;
  float fillAmount_ = 1;
  SpriteRef ref_;
};

}  // namespace pg
