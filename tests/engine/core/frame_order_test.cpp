// The order of a frame's phases, as modules and components see it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace pg {
namespace {

using Trace = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60;

// Hooks every phase a module is offered. Added after the engine's own modules, so
// within a phase it runs after them.
struct PhaseModule final : EngineModule {
  explicit PhaseModule(Trace& t) : trace(t) {}
  void OnInput() override { trace.push_back("module:input"); }
  void OnPhysicsStep(float dt) override {
    trace.push_back("module:step");
    stepDeltas.push_back(dt);
  }
  void OnAfterFixedUpdate() override { trace.push_back("module:after-fixed"); }
  void OnUpdate() override { trace.push_back("module:update"); }
  void OnLateUpdate() override { trace.push_back("module:late-update"); }
  void OnRender() override { trace.push_back("module:render"); }
  void OnFrameEnd() override { trace.push_back("module:frame-end"); }

  Trace& trace;
  std::vector<float> stepDeltas;
};

// Records its component phases, the resumptions of its routine, the steps of its
// tween and its trigger contacts. Awake and OnEnable run outside the frame.
struct PhaseRecorder : ComponentOf<PhaseRecorder>, IContactListener2D {
  Trace* trace = nullptr;
  std::vector<float> fixedDeltas;
  bool destroyInUpdate = false;

  void Say(std::string what) {
    if (trace) trace->push_back(std::move(what));
  }
  void Start() override {
    Say("Start");
    StartRoutine(*this, EveryFrame());
    tween::To<float>([] { return 0.0f; }, [this](float) { Say("tween"); }, 1.0f, 10.0f).SetLink(gameObject());
  }
  void FixedUpdate() override {
    Say("FixedUpdate");
    fixedDeltas.push_back(GameTime().deltaTime());
  }
  void Update() override {
    Say("Update");
    if (destroyInUpdate) gameObject().scene()->Destroy(gameObject());
  }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
  void OnTriggerEnter2D(Collider2D&) override { Say("contact"); }

  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      Say("routine");
    }
  }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  FrameOrderTest() { engine.AddModule(module); }
  ~FrameOrderTest() override { engine.RemoveModule(module); }

  // A kinematic trigger resting on a static box: their contact starts with the
  // first fixed step.
  PhaseRecorder& MakeRecorder() {
    GameObject& wall = scene.CreateObject("wall");
    wall.AddComponent<BoxCollider2D>();
    GameObject& g = scene.CreateObject("recorder");
    g.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    g.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    PhaseRecorder& r = g.AddComponent<PhaseRecorder>();
    r.trace = &trace;
    return r;
  }
  Trace Frame(float delta = kFrame) {
    trace.clear();
    engine.Frame(delta);
    return trace;
  }

  Trace trace;
  Engine engine;
  Scene& scene = engine.CreateScene("frame");
  PhaseModule module{trace};
};

TEST_F(FrameOrderTest, PhasesRunInTheirFixedOrderFromStartToDeferredDestruction) {
  PhaseRecorder& recorder = MakeRecorder();

  // 1/60 s owes no fixed step yet; the routine started in Start waits a frame.
  EXPECT_EQ(Frame(), (Trace{"module:input", "Start", "tween", "module:update", "Update", "module:late-update",
                            "LateUpdate", "module:render", "module:frame-end"}));
  // Physics steps before FixedUpdate and reports the contact after it; tweens
  // advance before Update, routines resume after it.
  EXPECT_EQ(Frame(), (Trace{"module:input", "module:step", "FixedUpdate", "contact", "module:after-fixed",
                            "tween", "module:update", "Update", "routine", "module:late-update", "LateUpdate",
                            "module:render", "module:frame-end"}));
  // Destroyed during Update: the frame still runs to its render, then the object goes.
  recorder.destroyInUpdate = true;
  EXPECT_EQ(Frame(), (Trace{"module:input", "module:step", "FixedUpdate", "module:after-fixed", "tween",
                            "module:update", "Update", "routine", "module:late-update", "LateUpdate",
                            "module:render", "OnDisable", "OnDestroy", "module:frame-end"}));
  // Gone: its routine and its tween with it.
  EXPECT_EQ(Frame(), (Trace{"module:input", "module:step", "module:after-fixed", "module:update",
                            "module:late-update", "module:render", "module:frame-end"}));
}

TEST_F(FrameOrderTest, AModuleAddedDuringAPhaseJoinsTheFrameThere) {
  Trace late;
  PhaseModule added(late);
  struct Adder final : EngineModule {
    Engine* engine = nullptr;
    EngineModule* module = nullptr;
    void OnUpdate() override {
      if (module) engine->AddModule(*std::exchange(module, nullptr));
    }
  } adder;
  adder.engine = &engine;
  adder.module = &added;
  engine.AddModule(adder);
  Frame();
  EXPECT_EQ(late, (Trace{"module:update", "module:late-update", "module:render", "module:frame-end"}));
  engine.RemoveModule(added);
  engine.RemoveModule(adder);
}

struct StepCase {
  const char* name;
  float timeScale;
  float frameDelta;  // real seconds
  int frames;
  int steps;
};

TEST_F(FrameOrderTest, FixedStepsStayAtTwoHundredthsOfScaledTimeAndAFasterClockRunsMoreOfThem) {
  const StepCase cases[] = {
      {"a step every 0.02 s of game time", 1, kFrame, 6, 5},
      {"time scale 6 runs five steps in one frame", 6, kFrame, 1, 5},
      {"time scale 6 over a second", 6, kFrame, 60, 300},
      {"half speed", 0.5f, kFrame, 12, 5},
      {"paused", 0, kFrame, 10, 0},
      {"a long hitch counts as a quarter second", 1, 1.0f, 1, 12},
      {"time scale 6 at 30 frames a second runs ten steps a frame", 6, 2 * kFrame, 3, 30},
      {"time scale 6 at 12 frames a second stops at the cap", 6, 1 / 12.0f, 1, Time::kMaxFixedStepsPerFrame},
      {"time scale 6 through two hitches stops at the cap each time", 6, 1.0f, 2, 2 * Time::kMaxFixedStepsPerFrame},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;
    Scene& s = fresh.CreateScene("steps");
    PhaseRecorder& recorder = s.CreateObject("r").AddComponent<PhaseRecorder>();
    Trace ignored;
    PhaseModule steps(ignored);
    fresh.AddModule(steps);
    fresh.time().SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) fresh.Frame(c.frameDelta);
    fresh.RemoveModule(steps);

    EXPECT_EQ(steps.stepDeltas, std::vector<float>(static_cast<size_t>(c.steps), Time::kFixedDeltaTime));
    EXPECT_EQ(recorder.fixedDeltas, std::vector<float>(static_cast<size_t>(c.steps), Time::kFixedDeltaTime));
    EXPECT_NEAR(fresh.time().fixedTime(), static_cast<float>(c.steps) * Time::kFixedDeltaTime, 1e-4f);
  }
}

// The steps a capped frame could not run are forgotten, not owed to later frames.
TEST_F(FrameOrderTest, AHitchAtTimeScale6LeavesNoStepsOwed) {
  Trace ignored;
  PhaseModule steps(ignored);
  engine.AddModule(steps);
  engine.time().SetTimeScale(6);
  engine.Frame(1.0f);
  engine.Frame(kFrame);
  engine.RemoveModule(steps);
  EXPECT_EQ(steps.stepDeltas.size(), static_cast<size_t>(Time::kMaxFixedStepsPerFrame + 5));
  EXPECT_FLOAT_EQ(engine.time().time(), 6 * (0.25f + kFrame)) << "the game clock is not slowed";
}

}  // namespace
}  // namespace pg
