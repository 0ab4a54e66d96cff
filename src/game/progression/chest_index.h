#pragma once
// ChestIndexFor: the chest a battle pays for the share of it completed: one step
// per fifth, 0 to 4 for a loss (at most 0.99) and 5 for a win (1). Taken in
// single precision; a share that is not a number gets chest 0.
#include <algorithm>
#include <cmath>

namespace pg {

inline int ChestIndexFor(float percentCompleted) {
  if (std::isnan(percentCompleted)) return 0;
  const float step = std::floor(percentCompleted / 0.2f);
  return static_cast<int>(std::clamp(step, 0.0f, 5.0f));
}

}  // namespace pg
