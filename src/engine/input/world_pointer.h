#pragma once
// What the world (the board's drag, say) sees of the pointer in one frame: only the
// presses no UI target took, and the moves and release that follow them. Positions
// are screen pixels, y up. A world handler is called once per frame, event or not,
// so a held gesture keeps dragging.
#include "engine/math/vec.h"

namespace pg {

struct WorldPointerFrame {
  bool pressed = false;        // a world gesture went down this frame
  bool held = false;           // a world gesture is down after the frame's events
  bool released = false;       // a world gesture came up this frame
  bool releasedFirst = false;  // both edges this frame, the release before the press
  Vec2 screenPosition;
};

class IWorldPointerHandler {
 public:
  virtual ~IWorldPointerHandler() = default;
  virtual void OnWorldPointer(const WorldPointerFrame& frame) = 0;
};

}  // namespace pg
