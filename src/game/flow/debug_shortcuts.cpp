/*
 * Maps key names to debug operations and hands each operation to the game controller, which
 * decides whether it may run.
 */
#include "game/flow/debug_shortcuts.h"

#include "game/flow/game_controller.h"

namespace pg {

// Names are matched exactly, including case, so "f5" gives no operation.
std::optional<DebugOperation> DebugOperationForKey(std::string_view keyName) {
  if (keyName == "F5") return DebugOperation::ToggleSpeed;
  if (keyName == "F6") return DebugOperation::AutoWin;
  if (keyName == "F12") return DebugOperation::ClearAllData;
  return std::nullopt;
}

void RunDebugOperation(GameController& game, DebugOperation operation) {
  switch (operation) {
    case DebugOperation::ToggleSpeed:
      game.ToggleSpeed();
      break;
    case DebugOperation::AutoWin:
      game.AutoWinPressed();
      break;
    case DebugOperation::ClearAllData:
      game.ClearAllData();
      break;
  }
}

}  // namespace pg
