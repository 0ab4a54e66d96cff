#include "engine/platform/letterbox.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

constexpr float kAspect = 1320.0f / 2868.0f;

TEST(Letterbox, KeepsTheDesignAspectCentredInAnyDrawable) {
  struct Case {
    int w, h;
    PixelRect expected;
  };
  const Case cases[] = {
      {540, 1174, {0, 0, 540, 1173}},     // the usual window: a pixel of rounding
      {1000, 1174, {230, 0, 540, 1174}},  // wider: bars left and right
      {540, 2000, {0, 413, 540, 1173}},   // taller: bars above and below
      {1, 1, {0, 0, 1, 1}},               // never empty
  };
  for (const Case& c : cases) EXPECT_EQ(Letterbox(c.w, c.h, kAspect), c.expected) << c.w << "x" << c.h;
}

TEST(FitWindow, FitsTheDisplayHeightUpToTheCapAndTheWidthOfNarrowDisplays) {
  EXPECT_EQ(FitWindow(1920, 1080, kAspect, 1174), (PixelSize{475, 1032}));
  EXPECT_EQ(FitWindow(2560, 1600, kAspect, 1174), (PixelSize{540, 1174}));
  EXPECT_EQ(FitWindow(300, 1080, kAspect, 1174), (PixelSize{300, 652}));
}

}  // namespace
}  // namespace pg
