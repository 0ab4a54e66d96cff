#pragma once
// One change of the primary pointer, in drawable pixels with y up.
#include "engine/math/vec.h"

namespace pg {

struct PointerEvent {
  enum class Kind { Press, Move, Release };
  Kind kind;
  Vec2 position;
  bool operator==(const PointerEvent&) const = default;
};

}  // namespace pg
