#include "app/app_options.h"

#include <CLI/CLI.hpp>

namespace pg {

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Pipe Guard: build a machine of pipes and weapons and hold the wall."};
  app.add_flag("--headless", out.headless, "Run without window or audio on fixed 1/60 s frames");
  long frames = 0;
  auto* framesOpt = app.add_option("--frames", frames, "Run this many frames, then quit cleanly")
                        ->check(CLI::PositiveNumber);
  app.add_option("--seed", out.seed, "Seed of the game's random generator (default: from the clock)");
  app.add_option("--data-dir", out.dataDir, "Folder for save files (default: the platform data folder)");
  app.add_option("--screenshot", out.screenshot, "Write the last frame as PNG to this file")
      ->check([](const std::string& v) { return v.ends_with(".png") ? "" : "must end in .png"; });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (framesOpt->count() > 0) out.frames = frames;
  return std::nullopt;
}

}  // namespace pg
