// The game's start-up as the player waits for it: all content loaded from assets/,
// the game scene built and every controller set up, the six save sections read
// from files a previous start wrote, and the flush on quit. Each iteration uses a
// pass phrase of its own, as a new process would, so it pays the key derivations
// for the files' salt and for its own writes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/persist/persistent_store.h"
#include "engine/platform/data_folder.h"
#include "game/content/content_loader.h"
#include "game/save/save_records.h"
#include "game/scene/game_scene.h"

namespace pg {
namespace {

namespace fs = std::filesystem;
using namespace save_records;

class QuietLog final : public LogSink {
 public:
  void Write(const LogEntry&) override {}
};

// What a player's earlier start left behind.
void WriteEarlierSaves(const fs::path& root, const char* phrase) {
  fs::remove_all(root / "SaveData");
  PersistentStore store(root, std::make_shared<KeyRing>(PassPhrase(phrase)));
  Cards cards;
  for (int i = 0; i < 12; ++i)
    cards.weaponCards.push_back({"Weapon " + std::to_string(i), 3, 20, 5, i < 4, i < 4 ? i : -1});
  store.Save("SaveData/Currency", "Currency", Currency{1234, 5678, 12});
  store.Save("SaveData/Cards", "Cards", cards);
  store.Save("SaveData/Tutorial", "Tutorial", Tutorial{{"LEARN_BASICS_TUTORIAL"}, true});
  store.Save("SaveData/Progress", "Progress", Progress{3, 0.4f, 2, 0});
  store.Save("SaveData/Difficulty", "Difficulty", Difficulty{2, 1, 1, 2});
  store.Save("SaveData/Settings", "Settings", Settings{0.8f, true});
}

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
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    char phrase[17];
    std::snprintf(phrase, sizeof phrase, "bench-start-%04d", run++ % 10000);
    WriteEarlierSaves(pattern, phrase);
    setenv("PG_SAVE_PASSPHRASE", phrase, 1);
    state.ResumeTiming();
    ContentLoadResult content = LoadContent(PG_ASSETS_DIR);
    StartOnce(*content.content);
  }
  unsetenv("PG_SAVE_PASSPHRASE");
  platform::SetDataFolderOverride({});
  fs::remove_all(pattern);
  log::SetSinks(std::move(previousSinks));
}
BENCHMARK(BM_GameStartup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pg
