#pragma once
// Drives an engine frame after frame until it is asked to quit or a frame budget
// is spent. Real runs pass the measured wall-clock time of each frame; fixed runs
// (headless, screenshots, tests) pass the same delta every frame.
namespace pg {

class Engine;

struct FrameLoopOptions {
  long maxFrames = 0;       // 0: until the engine's quit request
  bool fixedDelta = false;  // true: every frame advances fixedSeconds
  float fixedSeconds = 1.0f / 60.0f;
};

// Returns the number of frames run.
long RunFrameLoop(Engine& engine, const FrameLoopOptions& options);

}  // namespace pg
