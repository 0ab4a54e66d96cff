// Clip events: each fires once per pass over its time, in time order, however
// the frames fall across it.
#include <gtest/gtest.h>

#include "anim_world.h"

namespace pg {
namespace {

using Trace = std::vector<std::string>;

struct EventCase {
  const char* what;
  bool loop;
  float length;
  std::vector<AnimEvent> events;
  float timeScale;
  float speed;
  int frames;  // of AnimWorld::kStep real seconds
  Trace expected;
};

class AnimatorEvents : public testing::TestWithParam<EventCase> {};

TEST_P(AnimatorEvents, FireOncePerPassInTimeOrder) {
  const EventCase& c = GetParam();
  AnimWorld world;
  world.engine.time().SetTimeScale(c.timeScale);
  Animator& animator = world.Animate(AnimWorld::Single(AnimWorld::Clip(c.length, c.events), c.loop));
  animator.SetSpeed(c.speed);
  world.Frames(c.frames);
  EXPECT_EQ(world.fired, c.expected);
}

const auto N = AnimWorld::Note;

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEvents,
    testing::Values(
        // One frame of 1/16 s passes three events: each once, in order, never again.
        EventCase{"stepped over", false, 1, {N(0.01f, "a"), N(0.03f, "b"), N(0.05f, "c")}, 1, 1, 8,
                  {"a", "b", "c"}},
        // Events at the very start and the very end of a clip that plays once.
        EventCase{"both ends once", false, 0.25f, {N(0, "start"), N(0.25f, "end")}, 1, 1, 10,
                  {"start", "end"}},
        // A looping clip fires its events on each pass; the end of one pass and the
        // start of the next fire together, end first.
        EventCase{"every loop", true, 0.25f, {N(0, "start"), N(0.125f, "mid"), N(0.25f, "end")}, 1, 1, 8,
                  {"start", "mid", "end", "start", "mid", "end", "start"}},
        // Time scale 6: one frame of 1/16 s is 0.375 s of game time and crosses
        // two loop ends of a 0.15 s clip: each event once per pass it reached.
        EventCase{"time scale 6", true, 0.15f, {N(0.05f, "a"), N(0.1f, "b")}, 6, 1, 1,
                  {"a", "b", "a", "b", "a"}},
        // The animator's speed multiplies the game time.
        EventCase{"speed 2", false, 1, {N(0.1f, "a"), N(0.2f, "b")}, 1, 2, 1, {"a"}},
        // A paused clock or a stopped animator fires nothing, not even start events.
        EventCase{"time scale 0", true, 1, {N(0, "start")}, 0, 1, 4, {}}),
    [](const testing::TestParamInfo<EventCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(AnimatorEvents, LongFrameAtTimeScale6FiresEachEventOfEachLoop) {
  AnimWorld world;
  world.engine.time().SetTimeScale(6);
  world.Animate(AnimWorld::Single(AnimWorld::Clip(0.5f, {AnimWorld::Note(0.25f, "half")}), true));
  world.engine.Frame(1.0f);  // clipped to 0.25 s real, 1.5 s of game time: three passes
  EXPECT_EQ(world.fired, (Trace{"half", "half", "half"}));
}

TEST(AnimatorEvents, EventThatDisablesTheAnimatorStopsTheRest) {
  AnimWorld world;
  Animator* animator = nullptr;
  GetService<AnimatorSystem>().operations().Register("Probe.Stop", [&](GameObject&, const AnimArgument&) {
    world.fired.push_back("stop");
    animator->SetEnabled(false);
  });
  animator = &world.Animate(AnimWorld::Single(
      AnimWorld::Clip(1, {AnimWorld::Note(0.01f, "a"), {0.02f, "Probe.Stop", {}}, AnimWorld::Note(0.03f, "b")}),
      false));
  world.Frames(4);
  EXPECT_EQ(world.fired, (Trace{"a", "stop"}));
  EXPECT_EQ(GetService<AnimatorSystem>().activeCount(), 0);
}

}  // namespace
}  // namespace pg
