#pragma once
// Pure sizing rules of the portrait window: the largest area of the design aspect
// inside a drawable (bars fill the rest), and a window size that fits a display.
namespace pg {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // origin top-left
  constexpr bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
  int width = 0, height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

// Centred rectangle of width/height == aspect inside width x height.
PixelRect Letterbox(int width, int height, float aspect);

// Window size of the given aspect whose height fits a display's usable height with a
// margin, never taller than maxHeight.
PixelSize FitWindow(int usableWidth, int usableHeight, float aspect, int maxHeight);

}  // namespace pg
