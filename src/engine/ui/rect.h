#pragma once
// An axis-aligned rectangle: its bottom-left corner and its size (y up).
#include <algorithm>

#include "engine/math/vec.h"

namespace pg {

struct Rect {
  Vec2 min;
  Vec2 size;

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges included, so a point on the border of two neighbours hits one of them.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // The overlap; an empty overlap has zero size.
  Rect Intersect(const Rect& o) const {
    Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    Vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
    return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace pg
