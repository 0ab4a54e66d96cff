/*
 * Builds keyframe curves and evaluates them; the constructor and AddKey both leave the keys sorted
 * by time, which Evaluate needs for its binary search.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>

namespace pg {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
  return AnimationCurve({{time0, value0, 0, 0}, {time1, value1, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Two keys at the same time get slope 0 instead of a division by zero.
  float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0;
  return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
  // A key goes after those with the same time, matching the stable sort in the constructor:
  // insertion order settles ties.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // For a time strictly between the end keys, next is neither begin nor end, so next - 1 exists.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span rescales them to s. Halfway from value 0 to 10
  // with flat tangents, h00 = h01 = 0.5 gives 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EvaluateNormalized(float t) const {
  if (keys_.empty()) return 0;
  float first = keys_.front().time, last = keys_.back().time;
  return Evaluate(first + (last - first) * t);
}

}  // namespace pg
