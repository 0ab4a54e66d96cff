/*
 * Fits an area of a given aspect into a space by taking one dimension as fixed and deriving the
 * other, switching dimension when the result overflows.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace pg {

PixelRect Letterbox(int width, int height, float aspect) {
  if (width <= 0 || height <= 0 || aspect <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
  int w = width;
  int h = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
  // For 1000 x 1000 at aspect 0.5 the full width would need height 2000, so height wins: 500 x
  // 1000 at x 250.
  if (h > height) {
    h = height;
    w = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
  }
  w = std::clamp(w, 1, width);
  h = std::clamp(h, 1, height);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

PixelSize FitWindow(int usableWidth, int usableHeight, float aspect, int maxHeight) {
  constexpr int kMargin = 48;  // room for the title bar and panels
  int h = std::min(maxHeight, std::max(usableHeight - kMargin, 200));
  int w = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
  // A usable width of zero or less counts as unknown and sets no limit.
  if (usableWidth > 0 && w > usableWidth) {
    w = usableWidth;
    h = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
  }
  return {w, h};
}

}  // namespace pg
