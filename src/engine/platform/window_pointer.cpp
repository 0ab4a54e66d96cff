#include "engine/platform/window_pointer.h"

#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace pg {

void PrimaryPointerFeed::Feed(const WindowPointerEvent& e, Pointer& pointer) {
  // A second finger (or the mouse under a finger) must neither move the pointer
  // nor, when it lifts, release the one still down.
  if (down_ && e.pointerId != primaryId_) return;
  Vec2 p{e.position.x, static_cast<float>(Screen::height()) - e.position.y};
  switch (e.kind) {
    case WindowPointerEvent::Kind::Down:
      down_ = true;
      primaryId_ = e.pointerId;
      pointer.FeedPress(p);
      break;
    case WindowPointerEvent::Kind::Move:
      pointer.FeedMove(p);
      break;
    case WindowPointerEvent::Kind::Up:
      down_ = false;
      pointer.FeedRelease(p);
      break;
  }
}

WindowPointerConnection::WindowPointerConnection(Window& window, Pointer& pointer) : window_(window) {
  token_ =
      window.onPointer.Subscribe([this, &pointer](const WindowPointerEvent& e) { feed_.Feed(e, pointer); });
}

WindowPointerConnection::~WindowPointerConnection() { window_.onPointer.Unsubscribe(token_); }

}  // namespace pg
