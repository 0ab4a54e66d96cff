#include "engine/math/gradient.h"

namespace pg {
namespace {

// Linear blend between the two keys around t; outside them the end key holds.
Color Mix(Color a, Color b, float f) { return Color::Lerp(a, b, f); }
float Mix(float a, float b, float f) { return math::Lerp(a, b, f); }

template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
    return Mix(get(keys[i - 1]), get(keys[i]), f);
  }
  return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float t) const {
  Color c = Blend(colorKeys, t, Color{1, 1, 1, 1}, [](const GradientColorKey& k) { return k.color; });
  c.a = Blend(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace pg
