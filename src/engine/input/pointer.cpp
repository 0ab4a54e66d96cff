/*
 * Turns fed press, move and release events into per-frame pointer state, and maps points between
 * screen and world. Feeds wait in a pending list until OnInput applies them in order, and the
 * pressed and released flags last until the next OnInput. Both mapping directions go through
 * mapping(), which drops an object-backed mapping once its handle is dead.
 */
#include "engine/input/pointer.h"

#include "engine/log/log.h"
#include "engine/object/object.h"

namespace pg {

void Pointer::SetScreenToWorld(const IScreenToWorld* mapping) {
  mapping_ = mapping;
  // The handle is kept beside the raw pointer, which alone cannot show that the object has died.
  const auto* object = dynamic_cast<const Object*>(mapping);
  mappingIsObject_ = object != nullptr;
  mappingHandle_ = object ? object->handle() : Handle{};
}

const IScreenToWorld* Pointer::mapping() const {
  if (mappingIsObject_ && !handles::Alive(mappingHandle_)) return nullptr;
  return mapping_;
}

bool Pointer::hasScreenToWorld() const { return mapping() != nullptr; }

std::optional<Vec2> Pointer::WorldToScreen(Vec2 world) const {
  if (const IScreenToWorld* m = mapping()) return m->WorldToScreen(world);
  return std::nullopt;
}

Vec2 Pointer::ScreenToWorld(Vec2 screen) const {
  if (const IScreenToWorld* m = mapping()) return m->ScreenToWorld(screen);
  if (!warnedNoMapping_) {
    warnedNoMapping_ = true;
    log::Warning("No camera mapping for the pointer; screen points are used as world points");
  }
  return screen;
}

void Pointer::OnInput() {
  pressed_ = released_ = false;
  frameEvents_.clear();
  // Polled before the swap, so what the source feeds takes effect in this same frame.
  if (source_) source_->Poll(*this);
  // Swap first: a feed made while applying lands in the next frame.
  incoming_.swap(pending_);
  for (PointerEvent e : incoming_) {
    position_ = e.position;
    if (e.kind == PointerEvent::Kind::Press) {
      if (held_)
        e.kind = PointerEvent::Kind::Move;
      else
        held_ = pressed_ = true;
    } else if (e.kind == PointerEvent::Kind::Release) {
      if (!held_) {
        e.kind = PointerEvent::Kind::Move;
      } else {
        held_ = false;
        released_ = true;
      }
    }
    frameEvents_.push_back(e);
  }
  incoming_.clear();
}

Vec2 WindowToDrawable(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize) {
  float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
  float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
  // With a 400x800 window and an 800x1600 drawable, (100, 200) becomes (200, 1200).
  return {windowPoint.x * sx, drawableSize.y - windowPoint.y * sy};
}

}  // namespace pg
