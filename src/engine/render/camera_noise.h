#pragma once
// CameraNoise: the shake stage of a camera. Its offset is smooth noise whose size
// is amplitude x amplitudeGain world units and whose speed is frequency x
// frequencyGain cycles per second of scaled game time; both gains at 0 hold the
// camera still. The noise is a fixed function of its phase, so shakes replay
// identically for the same frames.
#include "engine/math/vec.h"
#include "engine/object/component.h"

namespace pg {

class CameraNoise : public ComponentOf<CameraNoise> {
 public:
  float amplitudeGain = 0;
  float frequencyGain = 0;
  float amplitude = 0.25f;  // world units at gain 1
  float frequency = 6;      // cycles per second at gain 1

  Vec2 offset() const { return offset_; }

 protected:
  void LateUpdate() override;

 private:
  float phase_ = 0;
  Vec2 offset_{};
};

// Smooth value noise in [-1, 1] of a phase; one independent curve per seed.
float SmoothNoise(float phase, int seed);

}  // namespace pg
