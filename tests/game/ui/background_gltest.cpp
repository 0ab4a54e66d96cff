// The rounded background as the shader draws it, probed pixel by pixel.
#include <gtest/gtest.h>

#include "ui_kit_fixture.h"

namespace pg::test {
namespace {

class BackgroundGlTest : public UiKitFixture {};

TEST_F(BackgroundGlTest, CornersAreCutOutsideTheRadiusTheEdgeIsOutlinedAndTheGradientRunsEndToEnd) {
  // 800 x 1600 canvas units from (200, 400); radius 100, outline 16.
  constexpr Vec2 kMin{200, 400}, kSize{800, 1600};
  Background& bg = BackgroundBox("Card", kMin + kSize * 0.5f, kSize);
  bg.SetRadiusUniform(100);
  bg.SetOutlineUniform(16);
  bg.SetOutlineColor({1, 0, 0, 1});
  bg.SetEnableHighlight(false);
  bg.SetEnableShadow(false);
  bg.SetEnableGradient(true);
  bg.SetGradientFrom({0, 0, 1, 1});
  bg.SetGradientTo({0, 1, 0, 1});
  RenderFrame();
  RenderFrame();

  const Vec2 kMax = kMin + kSize;
  // 12 units in from each corner along both axes lies outside a 100-unit radius.
  for (Vec2 corner : {Vec2{kMin.x + 12, kMin.y + 12}, Vec2{kMax.x - 12, kMin.y + 12}, Vec2{kMin.x + 12, kMax.y - 12},
                      Vec2{kMax.x - 12, kMax.y - 12}})
    EXPECT_TRUE(Near(PixelAtCanvas(corner), Bytes(kBackdrop))) << "corner " << corner.x << "," << corner.y;
  // The middle of each side, 8 units in: the outline.
  for (Vec2 edge : {Vec2{kMin.x + 8, kMin.y + kSize.y / 2}, Vec2{kMax.x - 8, kMin.y + kSize.y / 2},
                    Vec2{kMin.x + kSize.x / 2, kMin.y + 8}, Vec2{kMin.x + kSize.x / 2, kMax.y - 8}})
    EXPECT_TRUE(Near(PixelAtCanvas(edge), {255, 0, 0})) << "edge " << edge.x << "," << edge.y;
  // Just inside the outline at the bottom and the top: the gradient's two ends.
  EXPECT_TRUE(Near(PixelAtCanvas({kMin.x + kSize.x / 2, kMin.y + 30}), {0, 0, 255}, 16));
  EXPECT_TRUE(Near(PixelAtCanvas({kMin.x + kSize.x / 2, kMax.y - 30}), {0, 255, 0}, 16));
  // Outside the rect entirely: untouched.
  EXPECT_TRUE(Near(PixelAtCanvas({kMin.x - 20, kMin.y + kSize.y / 2}), Bytes(kBackdrop)));
}

TEST_F(BackgroundGlTest, PerCornerRadiiCutOnlyTheirOwnCorner) {
  constexpr Vec2 kMin{200, 400}, kSize{800, 800};
  Background& bg = BackgroundBox("Tab", kMin + kSize * 0.5f, kSize);
  bg.SetUse4WayCornerRadius(true);
  bg.SetRadius4({120, 0, 0, 0});  // top-left only
  bg.SetEnableOutline(false);
  bg.SetEnableHighlight(false);
  bg.SetEnableShadow(false);
  bg.SetFillColor({1, 1, 0, 1});
  RenderFrame();
  RenderFrame();
  const Vec2 kMax = kMin + kSize;
  EXPECT_TRUE(Near(PixelAtCanvas({kMin.x + 10, kMax.y - 10}), Bytes(kBackdrop)));
  for (Vec2 square : {Vec2{kMax.x - 4, kMax.y - 4}, Vec2{kMax.x - 4, kMin.y + 4}, Vec2{kMin.x + 4, kMin.y + 4}})
    EXPECT_TRUE(Near(PixelAtCanvas(square), {255, 255, 0})) << square.x << "," << square.y;
}

}  // namespace
}  // namespace pg::test
