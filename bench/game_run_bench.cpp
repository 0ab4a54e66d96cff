// The longest frame of a headless game run of 1,200 frames (20 s of game time),
// started on an empty data folder, so the run includes the first debounced save
// and its key derivation. Each iteration is a new pass phrase, so no key is left
// over from an earlier one. The reported time is the longest frame after the
// start-up frame, averaged over the iterations; the worst of them and the
// start-up frame are counters of their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "game/content/content_loader.h"
#include "game/scene/game_scene.h"

namespace pg {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class QuietLog final : public LogSink {
 public:
  void Write(const LogEntry&) override {}
};

constexpr int kFrames = 1200;

void BM_GameRunLongestFrame(benchmark::State& state) {
  auto previousSinks = log::SetSinks({std::make_shared<QuietLog>()});
  ContentLoadResult content = LoadContent(PG_ASSETS_DIR);
  int run = 0;
  double startupFrame = 0;
  double worst = 0;
  int longestAt = 0;
  for (auto _ : state) {
    std::string pattern = (fs::temp_directory_path() / "pg-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    platform::SetDataFolderOverride(pattern);
    char phrase[17];
    std::snprintf(phrase, sizeof phrase, "bench-run-%06d", run++);
    setenv("PG_SAVE_PASSPHRASE", phrase, 1);
    double longest = 0;
    {
      Engine engine(7);
      BuildGameScene(engine.CreateScene("Game"), content.content.get());
      for (int frame = 0; frame < kFrames; ++frame) {
        const auto begin = Clock::now();
        engine.Frame(1.0f / 60);
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        if (frame == 0) {
          startupFrame = seconds;
        } else if (seconds > longest) {
          longest = seconds;
          longestAt = frame;
        }
      }
      engine.NotifyPause(true);
    }
    state.SetIterationTime(longest);
    worst = std::max(worst, longest);
    fs::remove_all(pattern);
  }
  state.counters["startup_frame_ms"] = startupFrame * 1e3;
  state.counters["longest_at_frame"] = longestAt;
  state.counters["worst_frame_ms"] = worst * 1e3;
  unsetenv("PG_SAVE_PASSPHRASE");
  platform::SetDataFolderOverride({});
  log::SetSinks(std::move(previousSinks));
}
BENCHMARK(BM_GameRunLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pg
