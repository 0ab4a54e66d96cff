#include "engine/math/gradient.h"

namespace pg {
namespace {

// The keys' value at `time`: a blend of the two keys around it, the end keys
// held beyond them, `none` without keys.
template <class Key, class Value, class Blend>
Value Sample(const std::vector<Key>& keys, float time, Value none, Value (*valueOf)(const Key&),
             Blend blend) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return valueOf(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
    return blend(valueOf(keys[i - 1]), valueOf(keys[i]), t);
  }
  return valueOf(keys.back());
}

Color ColorOf(const GradientColorKey& key) { return key.color; }
float AlphaOf(const GradientAlphaKey& key) { return key.alpha; }

}  // namespace

Color Gradient::Evaluate(float time) const {
  Color c = Sample(colorKeys, time, Color{1, 1, 1, 1}, &ColorOf,
                   [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
  c.a =
      Sample(alphaKeys, time, 1.0f, &AlphaOf, [](float a, float b, float t) { return math::Lerp(a, b, t); });
  return c;
}

}  // namespace pg
