#pragma once
// The keys of the debug operations, for the game's --debug mode: F5 swaps the
// time scale between 1 and 6, F6 wins the running battle, F12 clears all saved
// data. The game controller answers them only while its debug operations are on.
#include <optional>
#include <string_view>

namespace pg {

class GameController;

enum class DebugOperation { ToggleSpeed, AutoWin, ClearAllData };

// The operation bound to a platform key name; none for any other key.
std::optional<DebugOperation> DebugOperationForKey(std::string_view keyName);
void RunDebugOperation(GameController& game, DebugOperation operation);

}  // namespace pg
