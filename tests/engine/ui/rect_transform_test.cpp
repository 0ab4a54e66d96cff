/*
 * Checks how anchors, pivot, size delta and anchored position become a rectangle on screen, and
 * when the canvas lays out again. The setters only record values; ui.UpdateLayout() turns them
 * into rects, so each check follows such a call. rect() is in canvas units, while rootMatrix()
 * includes the canvas scale and gives screen pixels. The canvas counts its layout passes, which
 * lets the last tests tell a needed layout from a wasted one.
 */
#include <gtest/gtest.h>

#include "common/ui_fixture.h"

namespace pg::test {
namespace {

struct AnchorCase {
  const char* name;
  Vec2 screen;
  float match;
  // sizeDelta is added to the size of the anchor area: with equal anchors it is the size itself,
  // while -40 across a 1320 wide parent gives 1280.
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vec2 screenMin, screenMax;  // expected corners in screen pixels
};

// sf: the scale factor each screen gives (width match: screen width / 1320).
constexpr float kSf1080 = 1080.0f / 1320.0f;
constexpr float kSf1080ByHeight = 2400.0f / 2868.0f;
constexpr float kSf540 = 540.0f / 1320.0f;

// In the second case the canvas is still 1320 x 2868 units: the top-right corner moves to (1310,
// 2848), the box reaches back to (1210, 2798), and the scale of 0.5 gives the pixels. In the last
// case the width ratio is 2 and the height ratio 0.5; scale 1 is their geometric blend, where a
// plain average would give 1.25.
const AnchorCase kAnchorCases[] = {
    {"centred at the reference size",
     {1320, 2868},
     0,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     {560, 1384},
     {760, 1484}},
    {"top-right corner at half size",
     {660, 1434},
     0,
     {1, 1},
     {1, 1},
     {1, 1},
     {100, 50},
     {-10, -20},
     {605, 1399},
     {655, 1424}},
    {"bottom bar stretched across a taller screen",
     {1080, 2400},
     0,
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {-40, 120},
     {0, 30},
     {20 * kSf1080, 30 * kSf1080},
     {1300 * kSf1080, 150 * kSf1080}},
    {"top banner matched by height",
     {1080, 2400},
     1,
     {0.5f, 1},
     {0.5f, 1},
     {0.5f, 1},
     {300, 100},
     {0, -50},
     {540 - 150 * kSf1080ByHeight, 2400 - 150 * kSf1080ByHeight},
     {540 + 150 * kSf1080ByHeight, 2400 - 50 * kSf1080ByHeight}},
    {"pivot at the corner offsets from the anchor point",
     {1320, 2868},
     0,
     {0.25f, 0.75f},
     {0.25f, 0.75f},
     {0, 0},
     {100, 100},
     {10, 10},
     {340, 2161},
     {440, 2261}},
    {"far pivot grows the other way",
     {1320, 2868},
     0,
     {0.25f, 0.75f},
     {0.25f, 0.75f},
     {1, 1},
     {100, 100},
     {10, 10},
     {240, 2061},
     {340, 2161}},
    {"half width and height blended keeps scale 1",
     {2640, 1434},
     0.5f,
     {1, 0.5f},
     {1, 0.5f},
     {1, 0.5f},
     {100, 100},
     {0, 0},
     {2540, 667},
     {2640, 767}},
};

class Anchoring : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchoring, PlacesTheRectOnScreen) {
  const AnchorCase& c = GetParam();
  // The window size and match decide the scale factor, so both are set before the layout runs.
  Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  canvas->scaler.matchWidthOrHeight = c.match;
  RectTransform& r = Box("box", {}, {});
  r.SetAnchors(c.anchorMin, c.anchorMax);
  r.SetPivot(c.pivot);
  r.SetSizeDelta(c.sizeDelta);
  r.SetAnchoredPosition(c.anchoredPosition);
  ui.UpdateLayout();
  const Vec2 lo = r.rootMatrix().Apply(r.rect().min), hi = r.rootMatrix().Apply(r.rect().max());
  EXPECT_NEAR(lo.x, c.screenMin.x, 0.01f);
  EXPECT_NEAR(lo.y, c.screenMin.y, 0.01f);
  EXPECT_NEAR(hi.x, c.screenMax.x, 0.01f);
  EXPECT_NEAR(hi.y, c.screenMax.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Anchoring, ::testing::ValuesIn(kAnchorCases), [](const auto& info) {
  std::string n = info.param.name;
  // The case names hold spaces and hyphens, which GoogleTest rejects in test names: "top-right
  // corner at half size" becomes "top_right_corner_at_half_size". The cast matters because isalnum
  // is undefined for negative values.
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(UiFixture, StretchInsetsFromEveryEdgeWhateverThePivot) {
  Screen::SetSize(540, 1174);
  RectTransform& r = Box("panel", {}, {});
  r.SetPivot({0.3f, 0.7f});
  // The insets go left, bottom, right, top; four different values expose any mix-up.
  r.Stretch(10, 20, 30, 40);
  ui.UpdateLayout();
  // Read from the canvas, not assumed to be 2868 high: 1174 / (540 / 1320) is about 2869.8.
  const Vec2 canvasSize = canvas->size();
  const Vec2 lo = r.rootMatrix().Apply(r.rect().min) / kSf540,
             hi = r.rootMatrix().Apply(r.rect().max()) / kSf540;
  EXPECT_NEAR(lo.x, 10, 0.01f);
  EXPECT_NEAR(lo.y, 20, 0.01f);
  EXPECT_NEAR(hi.x, canvasSize.x - 30, 0.01f);
  EXPECT_NEAR(hi.y, canvasSize.y - 40, 0.01f);
}

TEST_F(UiFixture, ChildRectsFollowTheirParentAndTheScreen) {
  RectTransform& panel = Box("panel", {660, 1434}, {400, 400});
  RectTransform& child = Box("child", {}, {}, &panel.gameObject());
  child.Stretch(50, 50, 50, 50);
  ui.UpdateLayout();
  EXPECT_EQ(child.rect().size, (Vec2{300, 300}));
  // A smaller window scales the whole tree; the layout reruns for it alone.
  const int before = canvas->layoutPasses();
  Screen::SetSize(660, 1434);
  ui.UpdateLayout();
  EXPECT_EQ(canvas->layoutPasses(), before + 1);
  // In canvas units the panel's left edge is 660 - 200 = 460 and the child's is 50 further in, at
  // 510; halved, that is pixel 255.
  EXPECT_NEAR(child.rootMatrix().Apply(child.rect().min).x, (660 - 150) * 0.5f, 0.01f);
}

TEST_F(UiFixture, LayoutRunsOnlyAfterAChange) {
  RectTransform& r = Box("box", {100, 100}, {50, 50});
  ui.UpdateLayout();
  // Taken after the first layout, which building the box itself calls for.
  const int passes = canvas->layoutPasses();
  ui.UpdateLayout();
  r.SetSizeDelta({50, 50});  // the same value is no change
  ui.UpdateLayout();
  EXPECT_EQ(canvas->layoutPasses(), passes);
  r.SetSizeDelta({60, 50});
  ui.UpdateLayout();
  EXPECT_EQ(canvas->layoutPasses(), passes + 1);
  EXPECT_EQ(r.rect().size, (Vec2{60, 50}));
}

}  // namespace
}  // namespace pg::test
