/*
 * Plays the endless UI animations (sweep, pulse, bounce and rotation) in simulated time and reads
 * positions, scales and angles at chosen moments. A test takes an inactive element, adds and sets
 * up its components, then activates it, which starts the motion from its start value. Deactivating
 * the element must stop the motion. Sample times lie a little past the end of a turn or inside a
 * pause, so a frame of lag doesn't change the result.
 */
#include "game/ui/looping_animations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/ui/feedback_button.h"
#include "game/ui/pop_effects.h"
#include "ui_animation_fixture.h"

namespace pg {
namespace {

class LoopingAnimationsTest : public test::UiAnimationFixture {};

TEST_F(LoopingAnimationsTest, TheSweepCrossesThenPausesInRealSecondsEvenAtATimeScaleOfSix) {
  GameObject& g = Element();
  g.AddComponent<InfiniteMoveImage>();
  engine.time().SetTimeScale(6);
  g.SetActive(true);
  EXPECT_FLOAT_EQ(Anchored(g).x, -500);
  // At a time scale of 6 the one-second sweep takes 1/6 s of real time; the extra 0.05 s absorbs
  // frame rounding.
  RunSeconds(1.0f / 6 + 0.05f);  // one second of game time
  EXPECT_FLOAT_EQ(Anchored(g).x, 500);
  // About 1.85 real seconds have now passed since the sweep ended, just short of 2. A pause
  // counted in game time would have seen some 11 s and ended long ago.
  RunSeconds(1.8f);
  EXPECT_FLOAT_EQ(Anchored(g).x, 500) << "the pause is 2 real seconds";
  engine.time().SetTimeScale(1);  // a slow sweep, to catch it near its start
  RunSeconds(0.3f);
  EXPECT_LT(Anchored(g).x, -400) << "back at the start, sweeping again";
}

TEST_F(LoopingAnimationsTest, DisablingTheSweepDuringItsPauseCancelsItAndEnablingStartsOver) {
  GameObject& g = Element();
  g.AddComponent<InfiniteMoveImage>();
  g.SetActive(true);
  RunSeconds(1.5f);
  g.SetActive(false);
  // The sweep takes 1 s, so 0.5 s of the 2 s pause was used up. Waiting 3 s outlasts the remaining
  // 1.5 s.
  RunSeconds(3);
  EXPECT_FLOAT_EQ(Anchored(g).x, 500) << "the cancelled pause never jumped back";
  g.SetActive(true);
  EXPECT_FLOAT_EQ(Anchored(g).x, -500);
}

TEST_F(LoopingAnimationsTest, APulseYoyosBetweenItsScalesAndFallsBackToItsOwnObject) {
  GameObject& g = Element();
  InfinitePulse& pulse = g.AddComponent<InfinitePulse>();  // no target set
  g.SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(g), 1);
  // One leg of the yoyo lasts 0.5 s; the 0.02 s on top lets the last step land.
  RunSeconds(0.52f);
  EXPECT_NEAR(ScaleOf(g), 1.2f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_NEAR(ScaleOf(g), 1.0f, 1e-3f);
  EXPECT_TRUE(pulse.isEnabled());
  g.SetActive(false);
  EXPECT_FALSE(pulse.isEnabled());
}

TEST_F(LoopingAnimationsTest, APulseFollowingAButtonStopsWhereItIsAndRestartsFromItsStartScale) {
  GameObject& g = Element();
  FeedbackButton& button = g.AddComponent<FeedbackButton>();
  InfinitePulse& pulse = g.AddComponent<InfinitePulse>();
  pulse.button = &button;
  g.SetActive(true);
  RunSeconds(0.25f);
  button.SetInteractable(false);
  // The pulse gets one frame to notice the button's change; the same holds after the button is
  // switched on again.
  RunFrames(1);
  const float stoppedAt = ScaleOf(g);
  // A quarter second is half of the first leg from 1 to 1.2, so the pulse is caught between its
  // ends.
  EXPECT_GT(stoppedAt, 1.05f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(ScaleOf(g), stoppedAt);
  EXPECT_FALSE(pulse.isEnabled());
  button.SetInteractable(true);
  RunFrames(1);
  EXPECT_TRUE(pulse.isEnabled());
  EXPECT_FLOAT_EQ(ScaleOf(g), 1) << "from the start scale";
}

TEST_F(LoopingAnimationsTest, APulseBesideAPopInStartsWhenThePopInEndsOncePerPopIn) {
  GameObject& g = Element();
  g.AddComponent<PopInOnEnable>();
  FeedbackButton& button = g.AddComponent<FeedbackButton>();
  InfinitePulse& pulse = g.AddComponent<InfinitePulse>();
  pulse.button = &button;
  // A peak of 1.5 tells the pulse from the pop-in, whose overshoot stays well below the 1.3
  // checked later.
  pulse.pulseScale = 1.5f;
  g.SetActive(true);
  RunSeconds(0.3f);
  EXPECT_FALSE(pulse.isEnabled()) << "waiting for the pop-in, however long the button is interactable";
  RunSeconds(0.2f);
  EXPECT_TRUE(pulse.isEnabled());
  RunSeconds(0.45f);
  EXPECT_GT(ScaleOf(g), 1.3f) << "pulsing";

  // Switching the button off and on restarts a pulse that has no pop-in beside it, but here only a
  // new pop-in may do so.
  button.SetInteractable(false);
  RunFrames(1);
  button.SetInteractable(true);
  RunSeconds(1);
  EXPECT_FALSE(pulse.isEnabled()) << "after the pop-in has played it waits for the next one";
  g.SetActive(false);
  g.SetActive(true);
  RunSeconds(0.5f);
  EXPECT_TRUE(pulse.isEnabled());
}

TEST_F(LoopingAnimationsTest, ABounceYoyosTheAnchoredHeight) {
  GameObject& g = Element();
  InfiniteYBounce& bounce = g.AddComponent<InfiniteYBounce>();
  bounce.startY = 10;
  bounce.targetY = 40;
  g.SetActive(true);
  EXPECT_FLOAT_EQ(Anchored(g).y, 10);
  EXPECT_FLOAT_EQ(Anchored(g).x, 200) << "x is kept";
  // Both seeds lie outside the range 10 to 40, so the first sample replaces them.
  float low = 100, high = -100;
  for (int f = 0; f < 90; ++f) {
    RunFrames(1);
    low = std::min(low, Anchored(g).y);
    high = std::max(high, Anchored(g).y);
  }
  EXPECT_NEAR(high, 40, 0.01f);
  EXPECT_NEAR(low, 10, 0.01f);
}

struct RotateCase {
  const char* name;
  InfiniteRotateImage::RotationMode mode;
  float seconds;
  float angle;  // expected after `seconds`
};

// Oscillate turns during 0 to 0.5 s, pauses until 0.75 s, turns back until 1.25 s and pauses until
// 1.5 s, so 0.6 and 1.35 fall inside pauses. Swing has no pause between turns. Spin treats the
// angle as degrees per second: 3 s at 30 gives 90.
TEST_F(LoopingAnimationsTest, EachRotationModeEndsItsTurnsWhereItShould) {
  using Mode = InfiniteRotateImage::RotationMode;
  // Angle 30, turns of 0.5 s, pauses of 0.25 s.
  const RotateCase cases[] = {
      {"oscillate, first turn done", Mode::Oscillate, 0.6f, 30},
      {"oscillate, back after both turns", Mode::Oscillate, 1.35f, -30},
      {"swing, at the far end", Mode::Swing, 0.52f, 30},
      {"swing, back again", Mode::Swing, 1.02f, -30},
      {"spin, a second", Mode::Spin, 1.02f, 30},
      {"spin, three seconds", Mode::Spin, 3.02f, 90},
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& g = Element(c.name);
    InfiniteRotateImage& rotate = g.AddComponent<InfiniteRotateImage>();
    rotate.rotationMode = c.mode;
    rotate.rotationAngle = 30;
    rotate.rotationDuration = 0.5f;
    rotate.pauseDuration = 0.25f;
    g.SetActive(true);
    RunSeconds(c.seconds);
    EXPECT_NEAR(AngleOf(g), c.angle, 0.5f);
    g.SetActive(false);
    const float stopped = AngleOf(g);
    // The wait is longer than the 0.25 s pause, so a turn still queued behind a pause would show
    // up too.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(AngleOf(g), stopped) << "disabling kills its tweens";
  }
}

TEST_F(LoopingAnimationsTest, ASpinOfNinetyMakesAFullTurnEveryFourSeconds) {
  GameObject& g = Element();
  InfiniteRotateImage& rotate = g.AddComponent<InfiniteRotateImage>();
  rotate.rotationMode = InfiniteRotateImage::RotationMode::Spin;
  rotate.rotationAngle = 90;
  g.SetActive(true);
  // 2.02 s at 90 degrees a second is 181.8, which AngleOf reports as -178.2; hence the absolute
  // value in the check.
  RunSeconds(2.02f);
  EXPECT_NEAR(std::abs(AngleOf(g)), 180, 3);  // a frame or two of start-up lag
  RunSeconds(2);
  EXPECT_NEAR(AngleOf(g), 0, 3);
}

}  // namespace
}  // namespace pg
