#pragma once
#include "app/app_options.h"

namespace pg {

// Runs the game until the player quits, SIGTERM/SIGINT arrives or the frame
// budget is spent; pending saves are flushed through the pause notification.
int RunGame(const AppOptions& options);

}  // namespace pg
