// Loading all of the game's content: every data file parsed and checked once, the
// set's rules, and then the start-up's building of every template.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/content/content_loader.h"
#include "game/content/prefab_holder.h"

namespace {

void BM_LoadAllContent(benchmark::State& state) {
  for (auto _ : state) {
    pg::ContentLoadResult result = pg::LoadContent(PG_ASSETS_DIR);
    if (!result.ok()) state.SkipWithError(result.errors.front().what());
    benchmark::DoNotOptimize(result.content.get());
  }
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

void BM_LoadContentAndBuildTemplates(benchmark::State& state) {
  pg::ScopedLogCapture quiet;  // the start-up's log lines, once per iteration
  for (auto _ : state) {
    quiet.sink().entries.clear();
    pg::ContentLoadResult result = pg::LoadContent(PG_ASSETS_DIR);
    pg::Engine engine;
    auto& holder = engine.CreateScene("game").CreateObject("Controllers").AddComponent<pg::PrefabHolder>();
    holder.content = result.content.get();
    holder.Init();
    benchmark::DoNotOptimize(holder.GetWeaponById("Pebble Popper"));
  }
}
BENCHMARK(BM_LoadContentAndBuildTemplates)->Unit(benchmark::kMillisecond);

}  // namespace
