/*
 * Steps a 64-bit state and derives floats, integers and points from its 32-bit outputs. The point
 * helpers draw through the virtual methods, so overrides reach them too.
 */
#include "engine/random/random.h"

#include <algorithm>
#include <cmath>

#include "engine/service/current_services.h"

namespace pg {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the generator to reach its full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0xda3e39cb94b95bdbULL;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // With a span of 6, a draw of 2^31 picks 3.
  uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;  // Lemire's multiply
  return static_cast<int>(min + static_cast<int64_t>(pick));
}

Vec2 Random::InsideUnitCircle() {
  float angle = Range(0.0f, 2.0f * math::kPi);
  // The square root spreads points evenly by area: a value of 0.25 gives radius 0.5, which
  // encloses a quarter of the disc.
  float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * math::kPi);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Random& GameRandom() { return GetService<Random>(); }

}  // namespace pg
