#pragma once
// What the benchmarks on the whole game scene share: a data folder of their own
// for the battle's saves, a log that drops everything, and the shipped content.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "game/content/content_database.h"
#include "game/content/content_loader.h"

namespace pg::bench {

// A data folder of its own for the battle's saves, removed afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pg-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    platform::SetDataFolderOverride(path_);
  }
  ~TempDataFolder() {
    platform::SetDataFolderOverride({});
    std::filesystem::remove_all(path_);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

 private:
  std::filesystem::path path_;
};

// Drops the log for the benchmark's lifetime: the scene's start-up notes and
// anything the battle reports would otherwise pile up in memory.
class QuietLog {
 public:
  QuietLog() : previous_(log::SetSinks({std::make_shared<Drop>()})) {}
  ~QuietLog() { log::SetSinks(std::move(previous_)); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  struct Drop final : LogSink {
    void Write(const LogEntry&) override {}
  };
  std::vector<std::shared_ptr<LogSink>> previous_;
};

// The shipped assets, loaded once for the whole run.
inline const ContentDatabase& Content() {
  static const std::unique_ptr<ContentDatabase> content = LoadContent(PG_ASSETS_DIR).content;
  return *content;
}

}  // namespace pg::bench
