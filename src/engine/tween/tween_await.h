#pragma once
// co_await WaitForCompletion(t): a routine waits until a tween has completed or
// been killed (a dead handle does not wait).
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace pg {

template <class T>
routine_detail::WaitAwaiter WaitForCompletion(BasicTween<T> t) {
  return WaitUntil([t] { return !t.IsActive(); });
}

}  // namespace pg
