#pragma once
// An authored curve: keyframes joined by cubic Hermite segments. Times and values
// are free; outside the first and last key the curve holds the end values. Used
// as a tween ease, the curve is read across its whole key range as t goes 0..1.
#include <vector>

namespace pg {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Flat tangents at both ends: slow in, slow out.
  static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);

  // Keeps the keys sorted by time.
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }

  float Evaluate(float time) const;
  // Reads the curve at the share t of its key range (what an ease needs).
  float EvaluateNormalized(float t) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace pg
