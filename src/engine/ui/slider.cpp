/*
 * Turns a value into the width and place of a fill sprite. The new value is stored and the fill
 * resized before the event is raised, so a listener reads a slider that is already up to date.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace pg {

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float value) {
  // The bounds are sorted because std::clamp needs low <= high, and minValue may exceed maxValue.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (v == value_) return;
  value_ = v;
  UpdateFill();
  onValueChanged.Raise(value_);
}

void Slider::UpdateFill() {
  SpriteRenderer* f = fill.get();
  if (!f) return;
  float t = normalizedValue();
  f->SetEnabled(t > 0);
  float height = f->size.y > 0 ? f->size.y : 1;
  float width = minFillWidth + (fullWidth - minFillWidth) * t;
  f->drawMode = SpriteRenderer::DrawMode::Sliced;
  f->size = {width, height};
  Vec3 p = f->transform().localPosition();
  // Moving the centre holds the left edge still: with fullWidth 4 and width 1 the centre is -1.5,
  // so a centred sprite spans -2 to -1.
  f->transform().SetLocalPosition({-fullWidth * 0.5f + width * 0.5f, p.y, p.z});
}

}  // namespace pg
