#pragma once
// Approximate float equality: |a - b| below the larger of 1e-6 * max(|a|, |b|) and
// eight times the smallest positive float.
#include <algorithm>
#include <cmath>
#include <limits>

namespace pg::math {

inline bool Approximately(float a, float b) {
  float bound =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < bound;
}

}  // namespace pg::math
