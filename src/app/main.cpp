// The desktop game: parses the flags and runs the game headless or in a window.
#include <chrono>

#include "app/app_options.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  pg::AppOptions options;
  if (auto exitCode = pg::ParseAppOptions(argc, argv, options)) return *exitCode;
  if (options.seed == 0)
    options.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return pg::RunGame(options);
}
