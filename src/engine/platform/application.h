#pragma once
// Process-wide application settings the game changes at run time: the frame-rate
// target, whether the screen may sleep, and the version shown to the player.
// The window reads them every frame; headless runs ignore the first two.
#include <string>

namespace pg {

class Application {
 public:
  // Frames per second the window paces to; 0 or less leaves pacing to vsync.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool screenNeverSleeps();
  static void SetScreenNeverSleeps(bool neverSleeps);
  // The game's version ("1.0"); set once at start-up by the executable.
  static const std::string& version();
  static void SetVersion(std::string version);
};

}  // namespace pg
