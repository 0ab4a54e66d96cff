#pragma once
// Turns window state changes into the engine's pause notification: the game is
// paused while the window is minimised or has lost focus, and told once per change.
// Closing sends "paused" once (so saves flush, even if already paused) and then
// asks the engine to quit. Acts on Engine::Current().
namespace pg {

class PauseTracker {
 public:
  void SetMinimized(bool minimized);
  void SetFocused(bool focused);
  void Close();
  bool paused() const { return paused_; }

 private:
  void Update();
  bool minimized_ = false;
  bool focused_ = true;
  bool paused_ = false;
  bool closed_ = false;
};

}  // namespace pg
