#pragma once
// Connects the window's mouse and touch events to the engine's pointer. The
// window reports viewport pixels with y down; the pointer takes y up. Only the
// primary pointer goes through: whichever of the mouse and the fingers went down
// while nothing else was down, until it comes up. Keep the connection for as long
// as both live.
#include "engine/event/event.h"

namespace pg {

class Window;
class Pointer;
struct WindowPointerEvent;

// Follows the primary pointer across window events and feeds it to a Pointer.
class PrimaryPointerFeed {
 public:
  void Feed(const WindowPointerEvent& e, Pointer& pointer);

 private:
  bool down_ = false;
  int primaryId_ = 0;
};

class WindowPointerConnection {
 public:
  WindowPointerConnection(Window& window, Pointer& pointer);
  ~WindowPointerConnection();
  WindowPointerConnection(const WindowPointerConnection&) = delete;
  WindowPointerConnection& operator=(const WindowPointerConnection&) = delete;

 private:
  Window& window_;
  PrimaryPointerFeed feed_;
  EventToken token_;
};

}  // namespace pg
