#include <gtest/gtest.h>

#include <string>

#include "common/recording_tutorial.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "tutorial_overlay_fixture.h"

namespace pg::test {
namespace {

class TutorialOverlayTest : public TutorialOverlayFixture {};

// With the dim up only the lifted control takes a press; undoing the lift gives
// the press back to the dim.
TEST_F(TutorialOverlayTest, TheDimTakesEveryPressButTheLiftedControls) {
  FeedbackButton& play = Button("Play", {300, 600});
  FeedbackButton& other = Button("Other", {900, 600});
  int plays = 0, others = 0;
  play.onClick.Subscribe([&] { ++plays; });
  other.onClick.Subscribe([&] { ++others; });
  const Vec2 atPlay = ToScreen({300, 600}), atOther = ToScreen({900, 600});

  struct Case {
    const char* what;
    bool dim, lifted;
    const char* hitAtPlay;
    const char* hitAtOther;
  };
  for (const Case& c :
       {Case{"no dim", false, false, "Play", "Other"}, Case{"dim", true, false, "TutorialDim", "TutorialDim"},
        Case{"dim, play lifted", true, true, "Play", "TutorialDim"},
        Case{"lift undone", true, false, "TutorialDim", "TutorialDim"}}) {
    SCOPED_TRACE(c.what);
    controller.ToggleDimmedBg(c.dim);
    if (c.lifted)
      controller.AddGraphicRaycasterAndCanvas(&play.gameObject());
    else
      controller.RemoveCanvasAndGraphicRaycaster(&play.gameObject());
    RunFrames();
    EXPECT_EQ(HitAt(atPlay), c.hitAtPlay);
    EXPECT_EQ(HitAt(atOther), c.hitAtOther);
  }
  controller.AddGraphicRaycasterAndCanvas(&play.gameObject());
  Click(atOther);
  Click(atPlay);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(plays, 1);
}

// A canvas the control had before the lift stays, with its own sorting; only
// what the lift added goes.
TEST_F(TutorialOverlayTest, UndoingALiftRestoresTheControlExactly) {
  for (bool ownCanvas : {false, true}) {
    SCOPED_TRACE(ownCanvas ? "own canvas" : "no canvas");
    FeedbackButton& button = Button(ownCanvas ? "WithCanvas" : "Plain", {300, 600});
    GameObject& object = button.gameObject();
    Canvas* own = nullptr;
    if (ownCanvas) {
      own = &object.AddComponent<Canvas>();
      own->sortingOrder = 7;
    }
    controller.AddGraphicRaycasterAndCanvas(&object);
    ASSERT_NE(object.GetComponent<Canvas>(), nullptr);
    EXPECT_TRUE(controller.IsLifted(&object));
    controller.RemoveCanvasAndGraphicRaycaster(&object);
    RunFrames();  // the added components are freed at the frame's end
    std::vector<Canvas*> canvases;
    object.GetComponents(canvases);
    std::vector<GraphicRaycaster*> raycasters;
    object.GetComponents(raycasters);
    EXPECT_TRUE(raycasters.empty());
    if (ownCanvas) {
      ASSERT_EQ(canvases, std::vector<Canvas*>{own});
      EXPECT_EQ(own->sortingOrder, 7);
      EXPECT_FALSE(own->overrideSorting);
    } else {
      EXPECT_TRUE(canvases.empty());
    }
    controller.RemoveCanvasAndGraphicRaycaster(nullptr);  // nothing for no object
    controller.AddGraphicRaycasterAndCanvas(nullptr);
  }
}

// Two tutorials side by side lift the same deck button: the first to move on
// leaves it lifted for the other.
TEST_F(TutorialOverlayTest, AControlLiftedTwiceStaysLiftedUntilBothUndo) {
  FeedbackButton& deck = Button("Deck", {300, 600});
  const Vec2 at = ToScreen({300, 600});
  controller.ToggleDimmedBg(true);
  controller.AddGraphicRaycasterAndCanvas(&deck.gameObject());
  controller.AddGraphicRaycasterAndCanvas(&deck.gameObject());
  controller.RemoveCanvasAndGraphicRaycaster(&deck.gameObject());
  RunFrames();
  EXPECT_EQ(HitAt(at), "Deck");
  controller.RemoveCanvasAndGraphicRaycaster(&deck.gameObject());
  RunFrames();
  EXPECT_EQ(HitAt(at), "TutorialDim");
}

// The hand's tip lands on a UI control and on a world point at every window size.
TEST_F(TutorialOverlayTest, TheHandLandsOnItsTargetAtEveryWindowSize) {
  FeedbackButton& play = Button("Play", {300, 600});
  const RectTransform& playRect = *play.GetComponent<RectTransform>();
  const Vec3 world{2, -3, 0};
  for (Vec2 size : {Vec2{1320, 2868}, Vec2{540, 1174}, Vec2{1200, 1000}}) {
    SCOPED_TRACE(size.x);
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    camera.viewport = size;
    controller.MoveTutorialHand(playRect);
    controller.AnimateTutorialHand(TutorialHandDirection::PointDown, TutorialHandAnimation::Point);
    RunFrames(2);
    const Vec2 centre = playRect.rootMatrix().Apply(playRect.rect().center());
    EXPECT_NEAR(HandTip().x, centre.x, 0.5f);
    EXPECT_NEAR(HandTip().y, centre.y, 0.5f);
    controller.MoveTutorialHand(world);
    EXPECT_FALSE(controller.handShown());  // placed, hidden until animated
    controller.AnimateTutorialHand(TutorialHandDirection::PointUp, TutorialHandAnimation::Press);
    RunFrames(2);
    const Vec2 expected = camera.WorldToScreen({world.x, world.y});
    EXPECT_NEAR(HandTip().x, expected.x, 0.5f);
    EXPECT_NEAR(HandTip().y, expected.y, 0.5f);
  }
}

TEST_F(TutorialOverlayTest, TheDragLoopRunsStartToEndUntilAPointStopsIt) {
  const Vec3 start{-2, 0, 0}, end{2, 4, 0};
  controller.MoveTutorialHand(start, end);
  RunFrames(1);
  EXPECT_TRUE(controller.handShown());
  EXPECT_TRUE(controller.handLooping());
  auto at = [&](Vec3 w) { return camera.WorldToScreen({w.x, w.y}); };
  EXPECT_NEAR(HandTip().x, at(start).x, 0.5f);
  RunFrames(30 + 32);  // the press pause, then the travel
  EXPECT_NEAR(HandTip().x, at(end).x, 0.5f);
  EXPECT_NEAR(HandTip().y, at(end).y, 0.5f);
  controller.MoveTutorialHand(Vec3{0, 0, 0});
  EXPECT_FALSE(controller.handLooping());
  EXPECT_FALSE(controller.handShown());
  RunFrames(60);
  EXPECT_FALSE(controller.handShown());
}

TEST_F(TutorialOverlayTest, TheDimFadesInFromZeroEachTimeAndGoesAtOnce) {
  CanvasGroup& group = *controller.dimmedBg->GetComponent<CanvasGroup>();
  controller.ToggleDimmedBg(true);
  RunFrames(30);
  EXPECT_GT(group.alpha, 0.2f);
  controller.ToggleDimmedBg(true);
  EXPECT_EQ(group.alpha, 0);
  RunFrames(65);
  EXPECT_NEAR(group.alpha, 1, 1e-4);
  controller.ToggleDimmedBg(false);
  EXPECT_FALSE(controller.dimShown());
}

// Two tutorials side by side: the one that finishes first leaves the dim and
// the hand to the one that took them last.
TEST_F(TutorialOverlayTest, OnlyTheTutorialHoldingTheDimAndHandTurnsThemOff) {
  testing::RecordingTutorial first, second;
  controller.ToggleDimmedBg(true, &first);
  controller.ToggleDimmedBg(true, &second);
  controller.MoveTutorialHand(Vec3{0, 0, 0}, &second);
  controller.AnimateTutorialHand(TutorialHandDirection::PointUp, TutorialHandAnimation::Point, &second);
  controller.ToggleDimmedBg(false, &first);
  controller.RemoveTutorialHand(&first);
  EXPECT_TRUE(controller.dimShown());
  EXPECT_TRUE(controller.handShown());
  controller.ToggleDimmedBg(false, &second);
  controller.RemoveTutorialHand(&second);
  EXPECT_FALSE(controller.dimShown());
  EXPECT_FALSE(controller.handShown());
}

}  // namespace
}  // namespace pg::test
