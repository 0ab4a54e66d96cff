/*
 * Runs one pointer gesture at a time through press, move and release. Each step raycasts, and the
 * hover chain is compared with the previous one to send exits and enters. A press fixes the
 * targets for the rest of the gesture, so drag and release events go to them even when the pointer
 * has left them. A gesture ends either as a click or as a drag, never both.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace pg {
namespace {

// The nearest object, from `from` up, with an active, enabled component taking H.
template <class H>
GameObject* NearestWith(GameObject* from) {
  for (GameObject* g = from; g; g = g->parent())
    for (const auto& c : g->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return g;
  return nullptr;
}

// Calls `fn` on every active, enabled component of the object taking H.
template <class H, class Fn>
void Send(const Ref<GameObject>& target, Fn fn) {
  GameObject* g = target.TryGet();
  if (!g) return;
  std::vector<H*> handlers;  // a handler may add or remove components
  for (const auto& c : g->components())
    if (c->isActiveAndEnabled())
      if (H* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
  for (H* h : handlers) fn(*h);
}

Ref<GameObject> RefTo(GameObject* g) { return g ? Ref<GameObject>(g) : Ref<GameObject>(); }

}  // namespace

GameObject* UiEventSystem::hovered() const {
  return hoverChain_.empty() ? nullptr : hoverChain_.front().TryGet();
}

// delta is measured from lastPosition_, so callers build the data before they move lastPosition_
// on.
PointerEventData UiEventSystem::Data(Vec2 screen, const std::optional<UiHit>& hit) const {
  PointerEventData e;
  e.position = screen;
  e.pressPosition = pressPosition_;
  e.delta = screen - lastPosition_;
  e.dragging = dragging_;
  e.hit = hit ? hit->object : nullptr;
  return e;
}

void UiEventSystem::UpdateHover(Vec2 screen, const std::optional<UiHit>& hit) {
  std::vector<Ref<GameObject>> chain;
  if (hit && hit->interactable)
    for (GameObject* g = hit->object; g; g = g->parent()) chain.push_back(RefTo(g));
  auto holds = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& r) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<GameObject>& x) { return x.handle() == r.handle(); });
  };
  const PointerEventData e = Data(screen, hit);
  const std::vector<Ref<GameObject>> old = std::move(hoverChain_);
  // Replaced before any event goes out, so a handler that asks for hovered() gets the new object.
  hoverChain_ = chain;
  // Exits run from the innermost object outwards, enters from the outermost inwards. Shared
  // parents get neither: going from one button to its sibling leaves their panel hovered.
  for (const Ref<GameObject>& r : old)
    if (!holds(chain, r)) Send<IPointerExitHandler>(r, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!holds(old, *it))
      Send<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool UiEventSystem::Press(Vec2 screen) {
  const std::optional<UiHit> hit = raycast_(screen);
  UpdateHover(screen, hit);
  if (!hit) return false;
  pressed_ = true;
  dragging_ = false;
  pressPosition_ = lastPosition_ = screen;
  pressTarget_ = clickTarget_ = dragTarget_ = {};
  // The targets were just cleared, so the rest of this gesture sends no press, drag or click
  // events.
  if (!hit->interactable) return true;  // it blocks the press, and that is all
  // The three targets are searched separately and may differ: a button inside a scrolled list can
  // take the click while the list takes the drag.
  pressTarget_ = RefTo(NearestWith<IPointerDownHandler>(hit->object));
  clickTarget_ = RefTo(NearestWith<IPointerClickHandler>(hit->object));
  dragTarget_ = RefTo(NearestWith<IDragHandler>(hit->object));
  const PointerEventData e = Data(screen, hit);
  Send<IPointerDownHandler>(pressTarget_, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  return true;
}

void UiEventSystem::Move(Vec2 screen, bool held) {
  const std::optional<UiHit> hit = raycast_(screen);
  UpdateHover(screen, hit);
  if (!held || !pressed_) {
    lastPosition_ = screen;
    return;
  }
  // Without a drag target the press never becomes a drag, so it stays a click however far it
  // moves.
  if (!dragging_ && dragTarget_ && Vec2::Distance(screen, pressPosition_) >= dragThreshold) {
    dragging_ = true;
    clickTarget_ = {};               // a drag is not a click
    // Press at x = 100, move to 106, then to 112 with a threshold of 10: the drag starts at 112
    // with a delta of 12, not 6.
    lastPosition_ = pressPosition_;  // the first drag carries the whole way from the press
    const PointerEventData e = Data(screen, hit);
    Send<IBeginDragHandler>(dragTarget_, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  if (dragging_) {
    const PointerEventData e = Data(screen, hit);
    Send<IDragHandler>(dragTarget_, [&](IDragHandler& h) { h.OnDrag(e); });
  }
  lastPosition_ = screen;
}

void UiEventSystem::Release(Vec2 screen) {
  if (!pressed_) return;
  const std::optional<UiHit> hit = raycast_(screen);
  // Built while dragging_ still holds, so the up and end-drag handlers can tell that a drag took
  // place.
  const PointerEventData e = Data(screen, hit);
  // Cleared before the handlers run, so a Release called from one of them returns at once.
  pressed_ = false;
  Send<IPointerUpHandler>(pressTarget_, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // The handler found under the release must be the one found at the press; the hit object itself
  // may be another child of the same button.
  if (!dragging_ && clickTarget_ && hit && hit->interactable &&
      NearestWith<IPointerClickHandler>(hit->object) == clickTarget_.TryGet())
    Send<IPointerClickHandler>(clickTarget_, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (dragging_) Send<IEndDragHandler>(dragTarget_, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  dragging_ = false;
  pressTarget_ = clickTarget_ = dragTarget_ = {};
  lastPosition_ = screen;
  // Comes last, so these hover events report no drag and a zero delta.
  UpdateHover(screen, hit);
}

}  // namespace pg
