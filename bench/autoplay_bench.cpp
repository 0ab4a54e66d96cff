// A whole battle played by the autoplay player on the game scene with the shipped
// content, headless: from the home screen's battle button through every setup
// phase and wave to the menu again, frame by frame at the fixed 1/60 s. The scene
// is built outside the timing. The counter is the multiple of real time: game
// seconds played per second of the benchmark. Arg: the level index played (0 the
// tutorial level, 1 the first level of humans with its archers and boss).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "engine/core/engine.h"
#include "game/flow/game_controller.h"
#include "sim/autoplay_player.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

void BM_AutoplayBattle(benchmark::State& state) {
  bench::QuietLog quiet;
  long frames = 0;
  bool lost = false;
  for (auto _ : state) {
    state.PauseTiming();
    {
      bench::TempDataFolder data;  // a fresh save each time: every iteration plays the same battle
      auto engine = std::make_unique<Engine>(7);
      auto battle = std::make_unique<ScriptedBattle>(*engine, bench::Content());
      auto player = std::make_unique<AutoPlayer>(*battle);
      battle->game().currentLevelIndex = static_cast<int>(state.range(0));
      state.ResumeTiming();
      const BattleReport report = player->PlayBattle(60L * 60 * 60);
      state.PauseTiming();
      if (!report.finished) state.SkipWithError("the battle did not finish");
      lost = lost || !report.won;
      frames += report.frames;
      player.reset();
      battle.reset();
      engine.reset();
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
  state.counters["won"] = lost ? 0 : 1;
}
BENCHMARK(BM_AutoplayBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pg
