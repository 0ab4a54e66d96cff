/*
 * Combines the minimised and focus flags into one paused state and notifies the current engine
 * when that state flips; closing skips the comparison.
 */
#include "engine/platform/pause_tracker.h"

#include "engine/core/engine.h"

namespace pg {

void PauseTracker::SetMinimized(bool minimized) {
  minimized_ = minimized;
  Update();
}

void PauseTracker::SetFocused(bool focused) {
  focused_ = focused;
  Update();
}

void PauseTracker::Close() {
  if (closed_) return;  // the window's close and the app's quit arrive together
  closed_ = true;
  paused_ = true;
  Engine::Current().NotifyPause(true);
  Engine::Current().RequestQuit();
}

void PauseTracker::Update() {
  bool paused = minimized_ || !focused_;
  // Minimising and then losing focus changes two flags but sends one notification.
  if (paused == paused_) return;
  paused_ = paused;
  Engine::Current().NotifyPause(paused);
}

}  // namespace pg
