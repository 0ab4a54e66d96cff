/*
 * Keeps a value clamped to its range and drives the fill rect's anchors from it. Pointer presses
 * and drags end in the same SetValue as calls from code, so listeners of onValueChanged hear both.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace pg {

float UiSlider::normalizedValue() const {
  // An empty or inverted range reads as 0 instead of dividing by zero.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void UiSlider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Raise(value_);
}

void UiSlider::SetValueWithoutNotify(float value) {
  value_ = maxValue > minValue ? std::clamp(value, minValue, maxValue) : minValue;
  UpdateFill();
}

void UiSlider::UpdateFill() {
  RectTransform* fill = fillRect.TryGet();
  if (!fill) return;
  const float n = normalizedValue();
  if (direction == Direction::LeftToRight)
    fill->SetAnchors({0, fill->anchorMin().y}, {n, fill->anchorMax().y});
  else
    fill->SetAnchors({fill->anchorMin().x, 0}, {fill->anchorMax().x, n});
}

void UiSlider::FollowPointer(Vec2 screen) {
  if (!interactable) return;
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  std::optional<Vec2> local = rt->ScreenToLocal(screen);
  if (!local) return;
  const Rect r = rt->rect();
  const bool across = direction == Direction::LeftToRight;
  const float extent = across ? r.size.x : r.size.y;
  if (extent <= 0) return;
  // A press 30 units into an extent of 120 gives t = 0.25, which a range of 10 to 50 turns into
  // 20. Dragging past either end holds the value there.
  const float t = std::clamp(((across ? local->x - r.min.x : local->y - r.min.y)) / extent, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

}  // namespace pg
