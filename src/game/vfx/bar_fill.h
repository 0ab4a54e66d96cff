#pragma once
// BarFill: the fill of a horizontal bar, 0 (empty) to 1 (full), growing from its
// left end. It sizes the sprite on its own object: `fullSize` is the sprite's
// world size when full, centred on the object's rest position.
#include "engine/math/vec.h"
#include "engine/object/component.h"

namespace pg {

class BarFill final : public ComponentOf<BarFill> {
 public:
  Vec2 fullSize{1, 0.1f};
  float restX = 0;  // local x of the centre of the full bar

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);

 private:
  float value_ = 1;
};

}  // namespace pg
