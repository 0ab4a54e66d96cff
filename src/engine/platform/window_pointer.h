#pragma once
// Connects the window's mouse and touch events to the engine's pointer. The
// window reports viewport pixels with y down; the pointer takes y up. Keep the
// connection for as long as both live.
#include "engine/event/event.h"

namespace pg {

class Window;
class Pointer;

class WindowPointerConnection {
 public:
  WindowPointerConnection(Window& window, Pointer& pointer);
  ~WindowPointerConnection();
  WindowPointerConnection(const WindowPointerConnection&) = delete;
  WindowPointerConnection& operator=(const WindowPointerConnection&) = delete;

 private:
  Window& window_;
  EventToken token_;
};

}  // namespace pg
