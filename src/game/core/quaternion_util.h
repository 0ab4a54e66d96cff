#pragma once
// Frame-rate independent smoothing of a rotation toward a target.
#include "engine/math/quat.h"

namespace pg::QuaternionUtil {

// Critically damped per-component smoothing on the 4-sphere; `deriv` is the
// caller's velocity, kept between frames. `deltaTime` defaults to the frame's.
Quat SmoothDamp(Quat rot, Quat target, Quat& deriv, float time);
Quat SmoothDamp(Quat rot, Quat target, Quat& deriv, float time, float deltaTime);

// Critically damped scalar smooth-damp (no speed limit); a step of no time
// changes neither the value nor the velocity.
float SmoothDampFloat(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace pg::QuaternionUtil
