/*
 * Drives a scroll view with scripted pointer gestures and checks its limits, its coasting after
 * release and how that coasting ends. Gestures are queued in script and take effect as RunFrames()
 * plays them, so positions are read after the frames have run. Dragging upwards raises the
 * content's anchored y and brings its lower part into view.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/ui/rect_mask.h"

namespace pg::test {
namespace {

// A 200 x 200 viewport centred at (300, 300) over a 1000 high content: the
// content's anchored y runs from 0 (top shown) to 800 (bottom shown).
class ScrollTest : public UiFixture {
 protected:
  // The image covers the whole viewport, so a press lands there whatever the content shows.
  // Anchors and pivot are both set to the top-left before the position is cleared, so {} means the
  // content's top meets the viewport's top. From there the limit is 1000 - 200 = 800.
  ScrollTest() {
    RectTransform& view = Box("view", {300, 300}, {200, 200});
    view.gameObject().AddComponent<RectMask>();
    ImageBox("hitArea", {100, 100}, {200, 200}, &view.gameObject());
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &Box("content", {}, {200, 1000}, &view.gameObject());
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({});
    scroll->content = content;
  }
  // A drag over the viewport by `dy` pixels in `frames` frames, then let go.
  void Fling(float dy, int frames) {
    script.Drag({300, 300}, {300, 300 + dy}, frames);
    while (!script.finished()) RunFrames();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, TheContentNeverShowsPastItsEdges) {
  scroll->inertia = false;
  Fling(-150, 5);  // pulls the content down past its top
  EXPECT_EQ(content->anchoredPosition().y, 0);
  script.Press({300, 200});
  // Ten moves of 100 drag 1000 pixels, more than the 800 available. The pointer leaves the
  // viewport at y 400, yet the drag goes on.
  for (int i = 1; i <= 10; ++i) script.NextFrame().Move({300, 200 + 100.0f * i});  // far past the end
  script.NextFrame().Release({300, 1200});
  while (!script.finished()) RunFrames();
  EXPECT_EQ(content->anchoredPosition().y, 800);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
}

TEST_F(ScrollTest, ALetGoContentCoastsSlowsDownAndStops) {
  Fling(100, 4);
  const float atRelease = content->anchoredPosition().y;
  float previousStep = 1e9f;
  int coasting = 0;
  // The bound of 600 frames ends the loop even if the content never rests; the velocity check
  // after it then fails.
  for (int i = 0; i < 600 && scroll->velocity() != Vec2{}; ++i) {
    const float before = content->anchoredPosition().y;
    RunFrames();
    const float step = content->anchoredPosition().y - before;
    EXPECT_GE(step, 0);
    EXPECT_LE(step, previousStep + 1e-3f) << "it slows down every frame";
    previousStep = step;
    ++coasting;
  }
  EXPECT_GT(coasting, 10);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  EXPECT_GT(content->anchoredPosition().y, atRelease + 20);
  EXPECT_LE(content->anchoredPosition().y, 800);
}

TEST_F(ScrollTest, CoastingStopsAtTheEndAndAPressStopsIt) {
  content->SetAnchoredPosition({0, 700});
  // The drag takes the content from 700 to 780, so only 20 are left to coast before the end, where
  // the velocity must drop to zero as well.
  Fling(80, 2);
  RunFrames(120);
  EXPECT_EQ(content->anchoredPosition().y, 800);
  EXPECT_EQ(scroll->velocity(), Vec2{});

  content->SetAnchoredPosition({0, 0});
  Fling(80, 2);
  RunFrames(3);
  // The content must still be coasting here, or the press would have nothing to stop.
  ASSERT_NE(scroll->velocity(), Vec2{});
  script.Press({300, 300});
  RunFrames();
  // Read after the frame that handles the press; from then on the held content may not drift.
  const float held = content->anchoredPosition().y;
  RunFrames(10);
  EXPECT_EQ(content->anchoredPosition().y, held);
}

TEST_F(ScrollTest, WithoutInertiaTheContentStopsWhenLetGo) {
  scroll->inertia = false;
  Fling(100, 4);
  const float atRelease = content->anchoredPosition().y;
  RunFrames(30);
  EXPECT_EQ(content->anchoredPosition().y, atRelease);
}

TEST_F(ScrollTest, AShortContentStaysAtTheTop) {
  // 120 is shorter than the 200 viewport, so the scroll range is empty: both the offset of 40 and
  // a fling with inertia must end at 0.
  content->SetSizeDelta({200, 120});
  content->SetAnchoredPosition({0, 40});
  RunFrames();
  EXPECT_EQ(content->anchoredPosition().y, 0);
  Fling(100, 4);
  RunFrames(30);
  EXPECT_EQ(content->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace pg::test
