#pragma once
// Command-line options of the desktop game.
#include <cstdint>
#include <optional>
#include <string>

namespace pg {

struct AppOptions {
  bool headless = false;             // no window, no audio, fixed 1/60 s frames
  std::optional<long> frames;        // quit cleanly after this many frames
  uint64_t seed = 0;                 // 0: seeded from the clock
  std::string dataDir;               // empty: the platform's data folder
  std::string screenshot;            // PNG of the last frame (window mode, off screen)
  bool autoplay = false;             // the autoplay player plays `levels` battles (window: at normal speed)
  int levels = 1;                    // battles the autoplay player plays
  bool debug = false;                // the debug operations, on keys
};

// Parses argv; on --help or an error prints and returns the exit code to use.
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out);

}  // namespace pg
