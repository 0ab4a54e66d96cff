#pragma once
// RealTimePacer: an engine module that holds each frame to at least `period` of
// wall-clock time, so a run on fixed frames (the windowed autoplay) plays at the
// game's normal speed for a person to watch. It never speeds a slow frame up.
#include <chrono>

#include "engine/service/engine_module.h"

namespace pg {

class RealTimePacer final : public EngineModule {
 public:
  explicit RealTimePacer(std::chrono::nanoseconds period) : period_(period) {}
  void OnFrameEnd() override;

 private:
  using Clock = std::chrono::steady_clock;
  std::chrono::nanoseconds period_;
  Clock::time_point next_{};
};

}  // namespace pg
