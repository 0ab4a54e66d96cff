// The game's start-up as the player waits for it: all content loaded from assets/,
// the game scene built and every controller set up, the six save sections read
// from files a previous start wrote. The pass-phrase key is derived once per
// process (see save_load_bench for that cost on its own).
#include <benchmark/benchmark.h>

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

class QuietLog final : public LogSink {
 public:
  void Write(const LogEntry&) override {}
};

void StartOnce(const ContentDatabase& content) {
  Engine engine(1);
  BuildGameScene(engine.CreateScene("Game"), &content);
  engine.Frame(1.0f / 60);  // start-up runs in the first frame
  engine.NotifyPause(true);
}

void BM_GameStartup(benchmark::State& state) {
  auto previousSinks = log::SetSinks({std::make_shared<QuietLog>()});
  std::string pattern = (fs::temp_directory_path() / "pg-startup-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  platform::SetDataFolderOverride(pattern);
  {
    ContentLoadResult first = LoadContent(PG_ASSETS_DIR);
    StartOnce(*first.content);  // writes the save sections
  }
  for (auto _ : state) {
    ContentLoadResult content = LoadContent(PG_ASSETS_DIR);
    StartOnce(*content.content);
  }
  fs::remove_all(pattern);
  log::SetSinks(std::move(previousSinks));
}
BENCHMARK(BM_GameStartup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pg
