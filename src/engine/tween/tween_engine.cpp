#include "engine/tween/tween_engine.h"

namespace pg {
void TweenEngine::Advance(float, float) {}
void TweenEngine::KillAll() {}
void TweenEngine::SetCapacity(int, int) {}
}  // namespace pg
