/*
 * Opens the event log at set-up and writes one entry per level start or finish; events that arrive
 * while no log is open are dropped.
 */
#include "game/flow/analytics_controller.h"

#include <fmt/format.h>

#include "engine/platform/data_folder.h"
#include "game/save/saved_data_controller.h"

namespace pg {

// The width is a minimum: 7 gives Level_007 and 1234 gives Level_1234.
std::string AnalyticsController::LevelName(int stageIndex) { return fmt::format("Level_{:03d}", stageIndex); }

void AnalyticsController::OnInitialized() {
  const std::filesystem::path folder =
      dataFolder.empty() ? platform::DataFolder(kGameDataFolderName) : dataFolder;
  log_ = AnalyticsLog(folder / kEventLogFile);
}

void AnalyticsController::OnLevelStarted(int stageIndex) {
  if (!log_) return;
  std::string error;
  // Report takes error by reference, so it sees what the log call wrote, whichever argument is
  // evaluated first.
  Report(log_->GameStarted(LevelName(stageIndex), error), error);
}

void AnalyticsController::OnLevelFinished(int stageIndex, bool successful) {
  if (!log_) return;
  std::string error;
  Report(log_->GameFinished(successful, 0, LevelName(stageIndex), error), error);
}

void AnalyticsController::Report(bool written, const std::string& error) {
  if (!written) TovLog::LogError("A level event was not recorded: " + error, this);
}

}  // namespace pg
