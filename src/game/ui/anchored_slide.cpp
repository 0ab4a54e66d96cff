/*
 * Tweens or sets one coordinate of a rect's anchored position, with PlaceAnchored doing the write
 * in both cases.
 */
#include "game/ui/anchored_slide.h"

#include "engine/object/ref.h"
#include "engine/ui/rect_transform.h"

namespace pg {
namespace {

float& Along(Vec2& v, SlideAxis axis) { return axis == SlideAxis::X ? v.x : v.y; }

}  // namespace

Tween SlideAnchored(RectTransform& rect, SlideAxis axis, float to, float duration, Ease ease) {
  // Both lambdas check this reference on each call, so once the rect is gone a read gives 0 and a
  // write does nothing.
  Ref<RectTransform> ref = &rect;
  return tween::To<float>(
             [ref, axis] {
               const RectTransform* r = ref.TryGet();
               if (!r) return 0.0f;
               Vec2 p = r->anchoredPosition();
               return Along(p, axis);
             },
             [ref, axis](float v) {
               if (RectTransform* r = ref.TryGet()) PlaceAnchored(*r, axis, v);
             },
             to, duration)
      .SetEase(ease)
      .SetTarget(rect)
      .SetLink(rect.gameObject());
}

void PlaceAnchored(RectTransform& rect, SlideAxis axis, float at) {
  // Read afresh on each write, so a slide along X keeps what a simultaneous slide along Y has set.
  Vec2 p = rect.anchoredPosition();
  Along(p, axis) = at;
  rect.SetAnchoredPosition(p);
}

}  // namespace pg
