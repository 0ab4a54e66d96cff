#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/input/pointer.h"

namespace pg {

void PointerRouter::AddWorldHandler(IWorldPointerHandler& handler) {
  if (std::find(handlers_.begin(), handlers_.end(), &handler) == handlers_.end())
    handlers_.push_back(&handler);
}

void PointerRouter::RemoveWorldHandler(IWorldPointerHandler& handler) { std::erase(handlers_, &handler); }

void PointerRouter::Route() {
  WorldPointerFrame world;
  bool worldReleased = false;
  for (const PointerEvent& e : pointer_.frameEvents()) {
    switch (e.kind) {
      case PointerEvent::Kind::Press:
        if (uiGesture_ || worldGesture_) break;  // the pointer reports a press only when up
        if (layer_ && layer_->Press(e.position)) {
          uiGesture_ = true;
        } else {
          worldGesture_ = true;
          world.pressed = true;
          world.releasedFirst = worldReleased;
        }
        break;
      case PointerEvent::Kind::Move:
        if (layer_) layer_->Move(e.position, uiGesture_);
        break;
      case PointerEvent::Kind::Release:
        if (uiGesture_) {
          uiGesture_ = false;
          if (layer_) layer_->Release(e.position);
        } else if (worldGesture_) {
          worldGesture_ = false;
          world.released = worldReleased = true;
        }
        break;
    }
  }
  // A world gesture taken over by a press the pointer missed (a lost release)
  // still ends when the pointer is up.
  if (!pointer_.IsHeld() && worldGesture_) worldGesture_ = false, world.released = true;
  if (!pointer_.IsHeld() && uiGesture_) {
    uiGesture_ = false;
    if (layer_) layer_->Release(pointer_.position());
  }
  world.held = worldGesture_;
  world.screenPosition = pointer_.position();
  world_ = world;
  const std::vector<IWorldPointerHandler*> handlers = handlers_;  // a handler may remove itself
  for (IWorldPointerHandler* h : handlers)
    if (std::find(handlers_.begin(), handlers_.end(), h) != handlers_.end()) h->OnWorldPointer(world_);
}

}  // namespace pg
