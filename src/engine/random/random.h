#pragma once
// Seedable generator (PCG32) with a portable float and int mapping, so a seed
// plays the same on every build. Integer ranges exclude the maximum, float ranges
// include it. Virtual so tests can script the values a rule sees.
#include <cstdint>

#include "engine/math/vec.h"

namespace pg {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  virtual ~Random() = default;

  void Seed(uint64_t seed);
  uint32_t NextU32();

  virtual float Value();                      // [0, 1]
  virtual float Range(float min, float max);  // [min, max]
  virtual int Range(int min, int max);        // [min, max); min when max <= min
  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

// The running engine's generator (see current_services.h); an engine must run.
Random& GameRandom();

}  // namespace pg
