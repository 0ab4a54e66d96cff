// Per-frame cost of the scene's component passes and of stopping an owner's
// routines, the two things every frame and every deactivation pay for.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/routine/routine.h"

namespace pg {
namespace {

struct Ticker : ComponentOf<Ticker> {
  int ticks = 0;
  void Update() override { ++ticks; }
};

Routine Forever() {
  for (;;) co_await NextFrame();
}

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

// Disabling and re-enabling components that own no routine while 200 routines of
// other owners run: what every deactivation pays to stop its routines.
void BM_ToggleComponentsWith200Routines(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  GameObject& runners = scene.CreateObject("runners");
  for (int i = 0; i < 200; ++i) StartRoutine(runners.AddComponent<Ticker>(), Forever());
  std::vector<Ticker*> plain;
  for (int i = 0; i < 100; ++i) plain.push_back(&scene.CreateObject("plain").AddComponent<Ticker>());
  for (auto _ : state) {
    for (Ticker* t : plain) t->SetEnabled(false);
    for (Ticker* t : plain) t->SetEnabled(true);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ToggleComponentsWith200Routines);

}  // namespace
}  // namespace pg
