/*
 * Empties the data folder, which only the save controller can name, and reports the outcome both
 * in the log and as the return value.
 */
#include "game/flow/debug_data_clearing.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/platform/clear_data.h"
#include "game/core/tov_log.h"
#include "game/save/saved_data_controller.h"

namespace pg {

bool ClearSavedData(const Object* context) {
  SavedDataController* saves = SavedDataController::Instance();
  if (!saves) {
    TovLog::LogError("SavedDataController is missing: no data folder to clear", context);
    return false;
  }
  // Cancelling comes before the flush: a debounced save left pending could queue a fresh write
  // once the wait is over.
  saves->CancelPendingSaves();
  saves->FlushWrites();
  const platform::ClearResult result = platform::ClearAllData(saves->dataRoot());
  if (!result.ok) {
    log::Error("Error while deleting files: " + result.detail, context);
    return false;
  }
  log::Info(fmt::format("Cleared the data folder: {} entries deleted", result.removed), context);
  return true;
}

}  // namespace pg
