/*
 * Checks the pop-in that plays on each activation and the pop-out that plays on request, by
 * reading the element's scale frame by frame and counting the finished events. Delays are set
 * while the element is inactive, because activating it starts the wait.
 */
#include "game/ui/pop_effects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui_animation_fixture.h"

namespace pg {
namespace {

class PopEffectsTest : public test::UiAnimationFixture {};

TEST_F(PopEffectsTest, PopInGrowsFromNothingWithAnOvershootEveryTimeItIsShownAndReportsOnce) {
  GameObject& g = Element();
  PopInOnEnable& pop = g.AddComponent<PopInOnEnable>();
  int finished = 0;
  pop.onAnimationFinished.Subscribe([&] { ++finished; });
  // The second round shows the same component again, so finished must grow by one per showing, to
  // 1 and then 2.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    g.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(g), 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(ScaleOf(g), 0) << "still nothing in the frame it was shown";
    float peak = 0;
    for (int f = 0; f < 30; ++f) {
      RunFrames(1);
      peak = std::max(peak, ScaleOf(g));
    }
    EXPECT_GT(peak, 1.02f) << "OutBack overshoots";
    EXPECT_FLOAT_EQ(ScaleOf(g), 1);
    EXPECT_EQ(finished, round + 1);
    g.SetActive(false);
  }
}

TEST_F(PopEffectsTest, ADelayedPopInWaitsAtItsStartScale) {
  GameObject& g = Element();
  PopInOnEnable& pop = g.AddComponent<PopInOnEnable>();
  pop.SetDelayAndDuration(0.3f, 0.2f);
  g.SetActive(true);
  // Just short of the 0.3 s delay; the next wait ends at 0.58 s, past delay and growth together
  // (0.5 s).
  RunSeconds(0.28f);
  EXPECT_FLOAT_EQ(ScaleOf(g), 0);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(ScaleOf(g), 1);
}

TEST_F(PopEffectsTest, DisablingAPopInThatStillWaitsCancelsIt) {
  GameObject& g = Element();
  PopInOnEnable& pop = g.AddComponent<PopInOnEnable>();
  pop.SetDelayAndDuration(0.3f, 0.2f);
  int finished = 0;
  pop.onAnimationFinished.Subscribe([&] { ++finished; });
  g.SetActive(true);
  RunSeconds(0.1f);
  g.SetActive(false);
  // Long enough for the whole 0.5 s to have played had the wait survived.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(ScaleOf(g), 0);
  EXPECT_EQ(finished, 0);
}

TEST_F(PopEffectsTest, PopOutShrinksToItsEndScaleAndStaysThere) {
  GameObject& g = Element();
  PopOutEffect& pop = g.AddComponent<PopOutEffect>();
  int finished = 0;
  pop.onAnimationFinished.Subscribe([&] { ++finished; });
  g.SetActive(true);
  // A scale other than 1 makes the jump to the start scale visible.
  g.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  pop.PopOut();
  EXPECT_FLOAT_EQ(ScaleOf(g), 1) << "starts from its start scale";
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(ScaleOf(g), 0);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(g.activeSelf()) << "hiding it is left to the listeners";
}

}  // namespace
}  // namespace pg
