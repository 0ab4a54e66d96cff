/*
 * Smooths a rotation by damping the four quaternion components separately, then restoring unit
 * length and correcting the velocity to match. The only state is the caller's velocity, so each
 * smoothed rotation needs its own.
 */
#include "game/core/quaternion_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"

namespace pg::QuaternionUtil {

float SmoothDampFloat(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // No time passed: nothing moves (and the overshoot guard below would divide by 0).
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x without calling exp: for x = 1 it gives 1 / 2.715 = 0.3683, against 0.3679.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // Do not overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = (result - target) / deltaTime;
  }
  return result;
}

Quat SmoothDamp(Quat rot, Quat target, Quat& deriv, float time) {
  return SmoothDamp(rot, target, deriv, time, GameTime().deltaTime());
}

Quat SmoothDamp(Quat rot, Quat target, Quat& deriv, float time, float deltaTime) {
  if (deltaTime < std::numeric_limits<float>::denorm_min()) return rot;
  // A quaternion and its negative are the same rotation. Flipping the local target when the dot
  // product is negative makes the components take the shorter way round.
  if (Quat::Dot(rot, target) <= 0) target = {-target.x, -target.y, -target.z, -target.w};
  Quat r{SmoothDampFloat(rot.x, target.x, deriv.x, time, deltaTime),
         SmoothDampFloat(rot.y, target.y, deriv.y, time, deltaTime),
         SmoothDampFloat(rot.z, target.z, deriv.z, time, deltaTime),
         SmoothDampFloat(rot.w, target.w, deriv.w, time, deltaTime)};
  float len = std::sqrt(Quat::Dot(r, r));
  r = len > 0.00001f ? Quat{r.x / len, r.y / len, r.z / len, r.w / len} : Quat{0, 0, 0, 0};
  float rr = Quat::Dot(r, r);
  if (rr > 0) {
    // k measures the part of the velocity that points along r. Removing it leaves only motion
    // along the unit sphere, so the velocity does not build up a pull on the length that
    // normalising would cancel each frame.
    float k = Quat::Dot(deriv, r) / rr;
    deriv = {deriv.x - r.x * k, deriv.y - r.y * k, deriv.z - r.z * k, deriv.w - r.w * k};
  }
  return r;
}

}  // namespace pg::QuaternionUtil
