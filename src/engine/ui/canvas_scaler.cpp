/*
 * Mixes the width and height ratios as logarithms: ratios 4 and 1 at match 0.5 give 2, not 2.5.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace pg {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  // Keeps the divisions and log2 away from zero and negative sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace pg
