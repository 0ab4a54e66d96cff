#pragma once
// The direction of a popped-out visual's hop: random, sideways and slightly up
// (its height a quarter of a random direction's), never down.
#include <cmath>

#include "engine/math/vec.h"
#include "engine/random/random.h"

namespace pg {

inline Vec2 SidewaysHopDirection() {
  Vec2 d = GameRandom().InsideUnitCircle().Normalized();
  d.y = std::abs(d.y) / 4;
  return d.Normalized();
}

}  // namespace pg
