#pragma once
// Slider: a value between minValue and maxValue shown by a fill sprite that grows
// to the right from the left edge of the track. The fill is a sliced sprite whose
// width runs from minFillWidth (just above the minimum) to fullWidth (at the
// maximum); at the minimum it is hidden. Widths are world units in the slider's space.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"

namespace pg {

class Slider : public ComponentOf<Slider> {
 public:
  float minValue = 0, maxValue = 1;
  Ref<SpriteRenderer> fill;
  float fullWidth = 1;
  float minFillWidth = 0;

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float value);  // clamped; raises onValueChanged when it changes
  Event<float> onValueChanged;

 protected:
  void Awake() override { UpdateFill(); }

 private:
  void UpdateFill();
  float value_ = 0;
};

}  // namespace pg
