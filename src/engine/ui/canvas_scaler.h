#pragma once
// CanvasScaler: how a screen canvas is scaled from the reference design to the
// screen. matchWidthOrHeight 0 keeps the reference width across the screen, 1 the
// reference height, values between blend the two (geometrically, so 0.5 on a
// screen twice as wide and half as high as the design keeps scale 1).
#include "engine/math/vec.h"

namespace pg {

struct CanvasScaler {
  Vec2 referenceResolution{1320, 2868};
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit; 1 for a screen of the reference size.
  float ScaleFactor(Vec2 screenPixels) const;
};

}  // namespace pg
