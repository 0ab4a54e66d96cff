#include "engine/platform/window_pointer.h"

#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace pg {

WindowPointerConnection::WindowPointerConnection(Window& window, Pointer& pointer) : window_(window) {
  token_ = window.onPointer.Subscribe([&pointer](const WindowPointerEvent& e) {
    Vec2 p{e.position.x, static_cast<float>(Screen::height()) - e.position.y};
    switch (e.kind) {
      case WindowPointerEvent::Kind::Down: pointer.FeedPress(p); break;
      case WindowPointerEvent::Kind::Move: pointer.FeedMove(p); break;
      case WindowPointerEvent::Kind::Up: pointer.FeedRelease(p); break;
    }
  });
}

WindowPointerConnection::~WindowPointerConnection() { window_.onPointer.Unsubscribe(token_); }

}  // namespace pg
