/*
 * Runs coroutines on a real engine, frame by frame, to pin down when they start, resume and stop.
 * StartRoutine runs a routine at once up to its first wait; after that the engine's frames resume
 * it. Tests record progress in the trace or in tick counters, so the exact frame of each step can
 * be compared. Much of the file is about stopping: by handle, through the owner, from inside, or
 * by an exception.
 */
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace pg {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Host : ComponentOf<Host> {};

// One engine with one host component; the table test makes one per case.
struct World {
  // The engine comes first because the references below are initialised from it in declaration
  // order.
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  GameObject& object = scene.CreateObject("host");
  Host& host = object.AddComponent<Host>();
  std::vector<std::string> trace;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  long frame() { return engine.time().frameCount(); }
};

class RoutineTest : public ::testing::Test, public World {};

// Waits the given number of frames, then records the frame it ended in. With 0 it never suspends,
// which the second test relies on.
Routine Child(std::vector<std::string>& trace, World* t, int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  trace.push_back("child end " + std::to_string(t->frame()));
}

TEST_F(RoutineTest, StartRunsToFirstWaitAndParentResumesInTheFrameTheChildEnds) {
  // State goes in as parameters, because a coroutine frame stores its parameters, whereas a
  // lambda's captures stay in the closure object and can be gone when the routine resumes.
  auto parent = [](std::vector<std::string>& tr, World* t) -> Routine {
    tr.push_back("parent start " + std::to_string(t->frame()));
    co_await Child(tr, t, 2);
    tr.push_back("parent after " + std::to_string(t->frame()));
  };
  StartRoutine(host, parent(trace, this));
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start 0"}));
  // The child's two waits end in frames 1 and 2, and the parent goes on within frame 2. The third
  // frame shows that nothing more is recorded.
  Frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start 0", "child end 2", "parent after 2"}));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ChildThatNeverWaitsLetsTheParentGoOnAtOnce) {
  auto parent = [](std::vector<std::string>& tr, World* t) -> Routine {
    co_await Child(tr, t, 0);
    tr.push_back("parent after");
  };
  StartRoutine(host, parent(trace, this));
  EXPECT_EQ(trace, (std::vector<std::string>{"child end 0", "parent after"}));
}

// Never ends by itself. It ticks once on start and once per frame, so after n frames the count is
// n + 1 as long as it runs.
Routine Counter(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDisabledDeactivatedOrDestroyed) {
  struct Case {
    const char* name;
    void (*act)(World&);
    // Three ticks come from the start and two frames. Disabling or deactivating stops the routine
    // before the next tick, while a destroyed owner lasts through one more frame and gives a
    // fourth.
    int finalTicks;  // destruction waits for the end of the frame
  } cases[] = {
      {"disabled", [](World& t) { t.host.SetEnabled(false); }, 3},
      {"deactivated", [](World& t) { t.object.SetActive(false); }, 3},
      {"destroyed", [](World& t) { t.scene.Destroy(t.object); }, 4},
  };
  for (auto& c : cases) {
    // A fresh engine per case, since each action leaves its host unusable for the next.
    World t;
    int ticks = 0;
    RoutineHandle h = StartRoutine(t.host, Counter(ticks));
    t.Frames(2);
    EXPECT_EQ(ticks, 3) << c.name;
    c.act(t);
    t.Frames(3);
    EXPECT_EQ(ticks, c.finalTicks) << c.name;
    EXPECT_FALSE(t.engine.routines().IsRunning(h)) << c.name;
  }
}


TEST_F(RoutineTest, ScaledWaitsShortenWithTimeScaleRealWaitsDoNot) {
  engine.time().SetTimeScale(6);
  int scaledDoneAt = -1, realDoneAt = -1;
  auto wait = [](Routine (*)(), int& doneAt, World* t, bool real) -> Routine {
    if (real) co_await WaitRealSeconds(1.0f);
    else co_await WaitSeconds(1.0f);
    doneAt = static_cast<int>(t->frame());
  };
  StartRoutine(host, wait(nullptr, scaledDoneAt, this, false));
  StartRoutine(host, wait(nullptr, realDoneAt, this, true));
  // Ten frames more than the slower wait needs, so a late finish would show up as a wrong number
  // rather than as -1.
  Frames(70);
  EXPECT_EQ(scaledDoneAt, 10);  // 6 game seconds per real second: 1 s after 10 frames
  EXPECT_EQ(realDoneAt, 60);
}

TEST_F(RoutineTest, WaitUntilIsCheckedFromTheNextFrame) {
  // True from the outset, so the -1 after the start shows that the condition is not tested at the
  // moment of waiting.
  bool flag = true;
  int doneAt = -1;
  auto r = [](bool& f, int& d, World* t) -> Routine {
    co_await WaitUntil([&f] { return f; });
    d = static_cast<int>(t->frame());
  };
  StartRoutine(host, r(flag, doneAt, this));
  EXPECT_EQ(doneAt, -1);
  Frames(1);
  EXPECT_EQ(doneAt, 1);
}

TEST_F(RoutineTest, StoppingARoutineWakesItsWaitersAndItsNestedChildGoesWithIt) {
  int ticks = 0;
  RoutineHandle counter = StartRoutine(host, Counter(ticks));
  bool waiterWoke = false;
  auto waiter = [](RoutineHandle h, bool& woke) -> Routine {
    co_await Wait(h);
    woke = true;
  };
  StartRoutine(host, waiter(counter, waiterWoke));
  auto nesting = [](int& n, bool& after) -> Routine {
    co_await Counter(n);
    after = true;
  };
  int nestedTicks = 0;
  bool parentWentOn = false;
  RoutineHandle parent = StartRoutine(host, nesting(nestedTicks, parentWentOn));
  Frames(1);
  StopRoutine(counter);
  StopRoutine(parent);
  // Already true before another frame runs: stopping a routine resumes its waiters within
  // StopRoutine itself.
  EXPECT_TRUE(waiterWoke);
  EXPECT_FALSE(parentWentOn);
  Frames(2);
  // One tick from the start and one from the single frame; the nested counter got no tick after
  // its parent was stopped.
  EXPECT_EQ(nestedTicks, 2);
  EXPECT_FALSE(parentWentOn);
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

// Builds a chain of awaits, here parent, parent> and parent>>, whose innermost routine waits
// forever. The final line is reached only if an await returns when it should not, and the name
// then tells which level did so. The name is taken by value so that each coroutine frame owns its
// text.
Routine Nested(std::vector<std::string>& trace, std::string name, int depth) {
  if (depth > 0) co_await Nested(trace, name + ">", depth - 1);
  else
    for (;;) co_await NextFrame();
  trace.push_back(name + " went on");
}

Routine WaitOn(std::vector<std::string>& trace, RoutineHandle target) {
  co_await Wait(target);
  trace.push_back("waiter went on");
}

// The awaited child and grandchild stop with their parent; none of them, and no
// routine of the same owner waiting on another of its routines, runs a line more.
TEST_F(RoutineTest, AStoppedRoutineNeverRunsPastItsAwait) {
  struct Case {
    const char* name;
    void (*act)(World&, RoutineHandle parent);
  } cases[] = {
      {"stopped", [](World&, RoutineHandle parent) { StopRoutine(parent); }},
      {"owner disabled", [](World& t, RoutineHandle) { t.host.SetEnabled(false); }},
      {"owner deactivated", [](World& t, RoutineHandle) { t.object.SetActive(false); }},
      {"owner destroyed", [](World& t, RoutineHandle) { t.scene.Destroy(t.object); }},
  };
  for (auto& c : cases) {
    World t;
    int ticks = 0;
    // Started before its waiter, so an owner stopping in start order meets it first.
    RoutineHandle sibling = StartRoutine(t.host, Counter(ticks));
    // In the "stopped" case the sibling keeps running, so this waiter stays suspended. In the
    // others the sibling stops along with the waiter, and must not wake it on the way.
    StartRoutine(t.host, WaitOn(t.trace, sibling));
    RoutineHandle parent = StartRoutine(t.host, Nested(t.trace, "parent", 2));
    t.Frames(2);
    c.act(t, parent);
    t.Frames(3);
    EXPECT_EQ(t.trace, std::vector<std::string>{}) << c.name;
    EXPECT_FALSE(t.engine.routines().IsRunning(parent)) << c.name;
  }
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAFailureIsLogged) {
  ScopedLogCapture capture;
  RoutineHandle self;
  bool afterStop = false;
  // Takes the handle by reference because it is not known yet when the routine starts.
  // StartRoutine returns at the first wait and self is assigned then, so the handle is valid by
  // the time the routine resumes.
  auto stopper = [](RoutineHandle& me, bool& after) -> Routine {
    co_await NextFrame();
    // The stop takes effect at the next wait at the latest, so the assignment after it is never
    // reached.
    StopRoutine(me);
    co_await NextFrame();
    after = true;
  };
  self = StartRoutine(host, stopper(self, afterStop));
  auto thrower = []() -> Routine {
    co_await NextFrame();
    // The exception does not escape from the engine's frame: it ends this routine and its message
    // goes to the log.
    throw std::runtime_error("boom");
  };
  StartRoutine(host, thrower());
  Frames(3);
  EXPECT_FALSE(afterStop);
  EXPECT_TRUE(capture.sink().Contains("A routine failed: boom"));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

// Slots are reused: a handle kept after its routine ended names nothing.
TEST_F(RoutineTest, AStaleHandleNeverReachesTheRoutineThatReusedItsSlot) {
  int first = 0, second = 0;
  RoutineHandle old = StartRoutine(host, Counter(first));
  StopRoutine(old);
  RoutineHandle fresh = StartRoutine(host, Counter(second));
  // The second stop uses the outdated handle on purpose; it must leave the fresh routine running.
  StopRoutine(old);
  EXPECT_FALSE(engine.routines().IsRunning(old));
  EXPECT_TRUE(engine.routines().IsRunning(fresh));
  Frames(1);
  EXPECT_EQ(second, 2);
}

TEST_F(RoutineTest, InactiveOwnerGetsNoRoutine) {
  ScopedLogCapture capture;
  object.SetActive(false);
  int ticks = 0;
  // The returned handle tests false, and zero ticks show that not even the part before the first
  // wait ran.
  EXPECT_FALSE(StartRoutine(host, Counter(ticks)));
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace pg
