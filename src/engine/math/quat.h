#pragma once
// Unit quaternion for rotations; the 2D game mostly turns about z.
#include "engine/math/vec.h"

namespace pg {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat Identity() { return {}; }
  static Quat AxisAngle(Vec3 axis, float degrees);
  static Quat Euler(float xDeg, float yDeg, float zDeg);  // applied z, then x, then y
  static Quat FromZ(float degrees);  // the 2D turn: AxisAngle about z, without its normalising
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Quat Slerp(Quat a, Quat b, float t);
  Quat operator*(Quat o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Vec3 EulerAngles() const;  // degrees, 0..360
  float ZAngle() const { return EulerAngles().z; }
};

}  // namespace pg
