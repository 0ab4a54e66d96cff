#pragma once
// Gradient: colour keys and alpha keys over time 0..1, as authored (card
// backgrounds, line and trail colours). Plain data; keys in time order.
// Evaluate blends the two keys around a time linearly, holds the first and last
// key beyond them, and gives white (alpha 1) where a list has no keys.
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

  Color Evaluate(float time) const;
};

}  // namespace pg
