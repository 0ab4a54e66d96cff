#pragma once
// UiSlider: a value between minValue and maxValue shown by a fill rect that grows
// from the start of the slider's rect (its anchors are driven: 0 to the value's
// fraction along the direction). Interactable sliders follow the pointer when
// pressed or dragged. Bars are non-interactable sliders.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace pg {

class RectTransform;

class UiSlider : public ComponentOf<UiSlider>, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, BottomToTop };
  float minValue = 0, maxValue = 1;
  Ref<RectTransform> fillRect;
  Direction direction = Direction::LeftToRight;
  bool interactable = true;

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float value);  // clamped; raises onValueChanged when it changes
  // Sets it without raising onValueChanged (a bar showing a model's value).
  void SetValueWithoutNotify(float value);
  Event<float> onValueChanged;

  void OnPointerDown(const PointerEventData& e) override { FollowPointer(e.position); }
  void OnDrag(const PointerEventData& e) override { FollowPointer(e.position); }

 protected:
  void Awake() override { UpdateFill(); }

 private:
  void FollowPointer(Vec2 screen);
  void UpdateFill();
  float value_ = 0;
};

}  // namespace pg
