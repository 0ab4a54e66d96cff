/*
 * Advances both clocks once per frame, clamping before scaling: a 1 s hitch at time scale 2 moves
 * time_ by 0.5 s.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/service/current_services.h"

namespace pg {

void Time::BeginFrame(float realDelta) {
  ++frameCount_;
  unscaledDeltaTime_ = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
}

Time& GameTime() { return GetService<Time>(); }

}  // namespace pg
