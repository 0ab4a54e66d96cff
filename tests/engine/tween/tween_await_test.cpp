/*
 * Checks that a routine waiting on a tween resumes within the engine frame in which the tween
 * completes or, if it is killed between frames, in the next one.
 */
#include "engine/tween/tween_await.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace pg {
namespace {

struct Host : ComponentOf<Host> {};

TEST(TweenAwaitTest, RoutineResumesInTheFrameTheTweenCompletesOrIsKilled) {
  Engine engine;
  Host& host = engine.CreateScene("t").CreateObject("h").AddComponent<Host>();
  float value = 0;
  long completedAt = -1, killedAt = -1;
  Tween runs = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f);
  Tween killed = tween::DelayedCall(10, [] {});
  auto wait = [](Tween t, long& at) -> Routine {
    co_await WaitForCompletion(t);
    at = GameTime().frameCount();
  };
  StartRoutine(host, wait(runs, completedAt));
  StartRoutine(host, wait(killed, killedAt));
  for (int i = 0; i < 3; ++i) engine.Frame(0.125f);
  // Killed after frame 3, so its routine continues in frame 4, long before the 10 s delay would
  // end.
  killed.Kill();
  engine.Frame(0.125f);
  EXPECT_EQ(completedAt, 2);  // 0.25 s of 0.125 s frames: ends in the second frame
  EXPECT_EQ(killedAt, 4);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace pg
