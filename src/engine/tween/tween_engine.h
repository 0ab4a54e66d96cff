#pragma once
// Tween engine: advances every live tween once per frame, before Update.
// (Placeholder interface; the full engine replaces this file.)

namespace pg {

class TweenEngine {
 public:
  void Advance(float scaledDelta, float unscaledDelta);
  void KillAll();
  void SetCapacity(int tweens, int sequences);
};

}  // namespace pg
