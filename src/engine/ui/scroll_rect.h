#pragma once
// ScrollRect: a long content moved inside a viewport by dragging. Let go, the
// content coasts on (inertia), slowing by decelerationRate per second; it is
// clamped so the viewport never shows past the content's edges (a content
// smaller than the viewport sits at its top-left). The viewport is this object's
// rect unless set; put a RectMask on it so what scrolls out is neither drawn nor
// hit. Units are canvas units; time is unscaled.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace pg {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's own
  bool horizontal = false, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // The content's offset range on each axis, and where it is: 0 at the start (top
  // or left), 1 at the end; 0 when it does not scroll on that axis.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = {}; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  // Moves the content by `offset` (canvas units) and clamps; the clamped part is returned.
  Vec2 MoveContent(Vec2 offset);
  // The content's offset range along each axis: [min, max] of its anchored position.
  void Limits(Vec2* lo, Vec2* hi) const;

  Vec2 velocity_;
  Vec2 frameDrag_;  // canvas units dragged since the last LateUpdate
  bool dragging_ = false;
  bool draggedThisFrame_ = false;
};

}  // namespace pg
