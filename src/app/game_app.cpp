#include "app/game_app.h"

#include <csignal>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "game/core/game_scene.h"

namespace pg {
namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnStopSignal(int) { gStopRequested = 1; }

constexpr float kHeadlessFrame = 1.0f / 60;

}  // namespace

int RunGame(const AppOptions& options) {
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);

  if (!options.dataDir.empty()) platform::SetDataFolderOverride(options.dataDir);
  Engine engine(options.seed);
  BuildGameScene(engine.CreateScene("Game"));

  long frame = 0;
  while (!gStopRequested && !engine.quitRequested() && (!options.frames || frame < *options.frames)) {
    engine.Frame(kHeadlessFrame);
    ++frame;
  }
  // Quitting counts as going to the background: savers flush now.
  engine.NotifyPause(true);
  return 0;
}

}  // namespace pg
