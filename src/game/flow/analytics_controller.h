#pragma once
// AnalyticsController: reports the start and the end of each level to the
// publisher's analytics. On the desktop the events go to a local log in the data
// folder, one JSON line each (analytics_log.h); a line that cannot be written is
// logged as an error and the game goes on.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/object/transient.h"
#include "engine/platform/analytics_log.h"
#include "game/core/mono_singleton.h"

namespace pg {

class AnalyticsController final : public MonoSingleton<AnalyticsController> {
 public:
  static constexpr const char* kEventLogFile = "analytics-events.jsonl";

  // Scene value, read by the set-up; empty: the game's data folder.
  std::filesystem::path dataFolder;

  // "Level_" and the 0-based level index, at least three digits: Level_007.
  static std::string LevelName(int stageIndex);

  void OnLevelStarted(int stageIndex);
  // Sent with a score of 0.
  void OnLevelFinished(int stageIndex, bool successful);
  // The analytics keep no wave events.
  void OnWaveStart(int /*waveInd*/) {}
  void OnWaveEnd(int /*waveInd*/, bool /*successful*/) {}

  // Where the events go (after set-up).
  std::filesystem::path eventLogFile() const { return log_ ? log_->file() : std::filesystem::path(); }

 protected:
  void OnInitialized() override;

 private:
  void Report(bool written, const std::string& error);

  Transient<std::optional<AnalyticsLog>> log_;
};

}  // namespace pg
