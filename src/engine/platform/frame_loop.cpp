/*
 * Runs frames until the engine wants to quit or maxFrames is reached; without fixedDelta, each
 * frame receives the measured duration of the one before.
 */
#include "engine/platform/frame_loop.h"

#include <chrono>

#include "engine/core/engine.h"

namespace pg {

long RunFrameLoop(Engine& engine, const FrameLoopOptions& options) {
  using Clock = std::chrono::steady_clock;
  long frames = 0;
  auto last = Clock::now();
  float delta = options.fixedDelta ? options.fixedSeconds : 1.0f / 60.0f;  // first real frame
  // Tested before each frame, so a quit requested beforehand runs none.
  while (!engine.quitRequested() && (options.maxFrames <= 0 || frames < options.maxFrames)) {
    engine.Frame(delta);
    ++frames;
    if (!options.fixedDelta) {
      auto now = Clock::now();
      delta = std::chrono::duration<float>(now - last).count();
      last = now;
    }
  }
  return frames;
}

}  // namespace pg
