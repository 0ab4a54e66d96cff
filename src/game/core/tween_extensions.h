#pragma once
#include "engine/tween/tween.h"

namespace pg::TweenExtensions {

// Kills a live tween without completing it; a dead or empty handle is left alone.
template <class T>
void KillIfActive(const BasicTween<T>& t) {
  if (t.IsActive()) t.Kill(false);
}

}  // namespace pg::TweenExtensions
