#pragma once
// Gradient: colour keys and alpha keys over time 0..1, as authored (card
// backgrounds, line and trail colours). Plain data; keys in time order.
#include <vector>

#include "engine/math/vec.h"

namespace pg {

struct GradientColorKey {
  Color color;
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  // The blended colour at time t (clamped to the keys); no colour keys: white,
  // no alpha keys: opaque.
  Color Evaluate(float t) const;
};

}  // namespace pg
