/*
 * Hashes whole-numbered lattice points to pseudo-random values and eases between neighbours; each
 * LateUpdate advances the phase and stores a fresh offset.
 */
#include "engine/render/camera_noise.h"

#include <cmath>
#include <cstdint>

#include "engine/time/time.h"

namespace pg {
namespace {
float Lattice(int32_t i, int seed) {
  auto h = static_cast<uint32_t>(i) * 0x9E3779B1u + static_cast<uint32_t>(seed) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2 - 1;
}
}  // namespace

float SmoothNoise(float phase, int seed) {
  // floor, unlike a cast, rounds down for negative phases too: -0.25 gives cell -1 and t 0.75, not
  // cell 0.
  float f = std::floor(phase);
  auto i = static_cast<int32_t>(f);
  float t = phase - f;
  float s = t * t * (3 - 2 * t);
  return Lattice(i, seed) + (Lattice(i + 1, seed) - Lattice(i, seed)) * s;
}

void CameraNoise::LateUpdate() {
  if (amplitudeGain == 0 && frequencyGain == 0) {
    offset_ = {};
    return;
  }
  phase_ += GameTime().deltaTime() * frequency * frequencyGain;
  float a = amplitude * amplitudeGain;
  offset_ = {SmoothNoise(phase_, 1) * a, SmoothNoise(phase_ + 17.3f, 2) * a};
}

}  // namespace pg
