// Per-frame and per-change costs of the scene: component passes, routines and
// tweens together, pooled objects, teardown, and single stops and destroys among
// many. Each should grow linearly with what is live, and not at all with what is
// asleep.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/routine/routine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace pg {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Ticker : ComponentOf<Ticker> {
  int ticks = 0;
  void Update() override { ++ticks; }
};

// Owns a routine and has no per-frame hook of its own.
struct Idle : ComponentOf<Idle> {};

Routine Forever() {
  for (;;) co_await NextFrame();
}

Routine WaitLong() { co_await WaitSeconds(1e6f); }

// A board-like scene: 50 rows of 20 cells, each cell with two components and a
// child with one, three levels below a root.
void BuildBoard(Scene& scene) {
  GameObject& root = scene.CreateObject("board");
  for (int r = 0; r < 50; ++r) {
    GameObject& row = scene.CreateObject("row", &root);
    for (int c = 0; c < 20; ++c) {
      GameObject& cell = scene.CreateObject("cell", &row);
      cell.AddComponent<Ticker>();
      cell.AddComponent<Ticker>();
      scene.CreateObject("piece", &cell).AddComponent<Ticker>();
    }
  }
}

void BM_SceneUpdate3000Components(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  BuildBoard(scene);
  scene.RunPendingStarts();
  for (auto _ : state) scene.Update();
  state.counters["objects"] = static_cast<double>(scene.objectCount());
}
BENCHMARK(BM_SceneUpdate3000Components);

// One whole engine frame: N objects, each with a component whose routine waits
// (scaled seconds), and N endless tweens moving those objects.
void BM_FrameWithWaitingRoutinesAndTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  for (int i = 0; i < n; ++i) {
    GameObject& g = scene.CreateObject("unit");
    StartRoutine(g.AddComponent<Idle>(), WaitLong());
    tween::Move(g.transform(), {static_cast<float>(i % 100), 5, 0}, 1.0f + static_cast<float>(i % 7) * 0.1f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  engine.Frame(kFrame);  // tweens start, components start
  for (auto _ : state) engine.Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithWaitingRoutinesAndTweens)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// One whole engine frame over 5,000 objects with an Update each, 4,000 of them
// pooled: inactive, waiting for reuse.
void BM_FrameWith4000Of5000Pooled(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  GameObject& pool = scene.CreateObject("pool");
  for (int i = 0; i < 5000; ++i) {
    GameObject& g = scene.CreateObject("pooled", &pool);
    g.AddComponent<Ticker>();
    if (i % 5 != 0) g.SetActive(false);
  }
  engine.Frame(kFrame);
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(BM_FrameWith4000Of5000Pooled)->Unit(benchmark::kMicrosecond);

// Unloading a scene of N root objects, each owning a waiting routine, and the
// frame that frees it.
void BM_UnloadSceneWithRoutines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  for (auto _ : state) {
    state.PauseTiming();
    Scene& scene = engine.CreateScene("bench");
    for (int i = 0; i < n; ++i) StartRoutine(scene.CreateObject("unit").AddComponent<Idle>(), WaitLong());
    state.ResumeTiming();
    engine.UnloadScene(scene);
    engine.Frame(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UnloadSceneWithRoutines)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Stopping one routine while 100,000 others run (one per object). Only the stop
// is timed; a replacement is started untimed so the count stays.
void BM_StopOneRoutineAmong100000(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  std::vector<Idle*> owners;
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < 100000; ++i) {
    owners.push_back(&scene.CreateObject("unit").AddComponent<Idle>());
    handles.push_back(StartRoutine(*owners.back(), WaitLong()));
  }
  size_t next = 0;
  for (auto _ : state) {
    size_t i = next;
    next = (next + 7919) % handles.size();  // spread over the whole range
    auto start = Clock::now();
    engine.routines().Stop(handles[i]);
    state.SetIterationTime(Seconds(start));
    handles[i] = StartRoutine(*owners[i], WaitLong());
  }
}
BENCHMARK(BM_StopOneRoutineAmong100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Destroying one root object among 100,000 (each with a component) at the end of
// a frame. Only the destroy and its flush are timed; a replacement is made untimed.
void BM_DestroyOneObjectAmong100000(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  std::vector<GameObject*> objects;
  for (int i = 0; i < 100000; ++i) {
    objects.push_back(&scene.CreateObject("unit"));
    objects.back()->AddComponent<Idle>();
  }
  size_t next = 0;
  for (auto _ : state) {
    size_t i = next;
    next = (next + 7919) % objects.size();
    auto start = Clock::now();
    scene.Destroy(*objects[i]);
    scene.FlushDestroyed();
    state.SetIterationTime(Seconds(start));
    objects[i] = &scene.CreateObject("unit");
    objects[i]->AddComponent<Idle>();
  }
}
BENCHMARK(BM_DestroyOneObjectAmong100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Disabling and re-enabling 100 components while 200 routines of other owners
// run, half of the toggled components owning a routine of their own (restarted
// untimed after each round): what every deactivation pays to stop its routines.
void BM_ToggleComponentsWith200Routines(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  GameObject& runners = scene.CreateObject("runners");
  for (int i = 0; i < 200; ++i) StartRoutine(runners.AddComponent<Ticker>(), Forever());
  std::vector<Ticker*> toggled;
  for (int i = 0; i < 100; ++i) toggled.push_back(&scene.CreateObject("toggled").AddComponent<Ticker>());
  for (auto _ : state) {
    for (size_t i = 0; i < toggled.size(); i += 2) StartRoutine(*toggled[i], Forever());
    auto start = Clock::now();
    for (Ticker* t : toggled) t->SetEnabled(false);
    for (Ticker* t : toggled) t->SetEnabled(true);
    state.SetIterationTime(Seconds(start));
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ToggleComponentsWith200Routines)->UseManualTime();

}  // namespace
}  // namespace pg
