#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/service/current_services.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace pg {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.TryGet()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::Limits(Vec2* lo, Vec2* hi) const {
  const RectTransform* c = content.TryGet();
  const RectTransform* v = View();
  *lo = *hi = c ? c->anchoredPosition() : Vec2{};
  if (!c || !v) return;
  // Where the content's pivot sits with a zero anchored position (its parent is the viewport).
  const Rect view = v->rect();
  const Vec2 aMin{view.min.x + c->anchorMin().x * view.size.x, view.min.y + c->anchorMin().y * view.size.y};
  const Vec2 aMax{view.min.x + c->anchorMax().x * view.size.x, view.min.y + c->anchorMax().y * view.size.y};
  const Vec2 base{aMin.x + (aMax.x - aMin.x) * c->pivot().x, aMin.y + (aMax.y - aMin.y) * c->pivot().y};
  const Rect r = c->rect();
  if (horizontal) {
    // Start: the content's left edge on the viewport's; a narrow content stays there.
    hi->x = view.min.x - r.min.x - base.x;
    lo->x = std::min(hi->x, view.max().x - r.max().x - base.x);
  }
  if (vertical) {
    // Start: the content's top edge on the viewport's; a short content stays there.
    lo->y = view.max().y - r.max().y - base.y;
    hi->y = std::max(lo->y, view.min.y - r.min.y - base.y);
  }
}

Vec2 ScrollRect::MoveContent(Vec2 offset) {
  RectTransform* c = content.TryGet();
  if (!c) return offset;
  Vec2 lo, hi;
  Limits(&lo, &hi);
  const Vec2 want = c->anchoredPosition() + offset;
  const Vec2 got{horizontal ? std::clamp(want.x, lo.x, hi.x) : c->anchoredPosition().x,
                 vertical ? std::clamp(want.y, lo.y, hi.y) : c->anchoredPosition().y};
  c->SetAnchoredPosition(got);
  return want - got;
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content.TryGet();
  if (!c) return {};
  Vec2 lo, hi;
  Limits(&lo, &hi);
  const Vec2 p = c->anchoredPosition();
  // Horizontal runs from the left (hi) to the right (lo); vertical from the top (lo) down (hi).
  return {hi.x > lo.x ? (hi.x - p.x) / (hi.x - lo.x) : 0.0f,
          hi.y > lo.y ? (p.y - lo.y) / (hi.y - lo.y) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  RectTransform* c = content.TryGet();
  if (!c) return;
  Vec2 lo, hi;
  Limits(&lo, &hi);
  Vec2 p = c->anchoredPosition();
  if (horizontal) p.x = hi.x - (hi.x - lo.x) * std::clamp(n.x, 0.0f, 1.0f);
  if (vertical) p.y = lo.y + (hi.y - lo.y) * std::clamp(n.y, 0.0f, 1.0f);
  c->SetAnchoredPosition(p);
  velocity_ = {};
}

void ScrollRect::OnPointerDown(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* v = View();
  if (!v || !content) return;
  std::optional<Vec2> now = v->ScreenToLocal(e.position), before = v->ScreenToLocal(e.position - e.delta);
  if (!now || !before) return;
  Vec2 offset = *now - *before;
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  MoveContent(offset);
  frameDrag_ += offset;
  draggedThisFrame_ = true;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  const Time* time = FindService<Time>();
  const float dt = time ? time->unscaledDeltaTime() : 0;
  if (dragging_ || draggedThisFrame_) {
    // The finger's speed, smoothed over a few frames, is what the content keeps when let go.
    if (dt > 0) {
      const Vec2 now = frameDrag_ / dt;
      velocity_ += (now - velocity_) * std::min(1.0f, dt * 10);
    }
    frameDrag_ = {};
    draggedThisFrame_ = false;
    if (!inertia) velocity_ = {};
    return;
  }
  if (velocity_ == Vec2{} || dt <= 0) {
    MoveContent({});  // stays inside the limits when the content or viewport changes size
    return;
  }
  velocity_ *= std::pow(decelerationRate, dt);
  if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
  if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
  const Vec2 blocked = MoveContent(velocity_ * dt);
  if (blocked.x != 0) velocity_.x = 0;  // hit an edge: stop there
  if (blocked.y != 0) velocity_.y = 0;
}

}  // namespace pg
