/*
 * Builds, combines and reads back rotations, with degrees at the interface and half-angle radians
 * inside. The product applies its right operand first; Euler and EulerAngles both depend on that
 * order, so they must change together.
 */
#include "engine/math/quat.h"

#include <algorithm>

namespace pg {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  Vec3 n = axis.Normalized();
  float half = degrees * math::kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::FromZ(float degrees) {
  const float half = degrees * math::kDeg2Rad * 0.5f;
  return {0, 0, std::sin(half), std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Sprites turn about z alone; the other two turns are then the identity, and
  // skipping them leaves the product as it is.
  if (xDeg == 0 && yDeg == 0) return FromZ(zDeg);
  return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// For a unit quaternion q this equals q * v * Inverse(q), using two cross products instead of two
// full products.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = math::Clamp01(t);
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping b makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // Near-parallel inputs make sin(theta) almost zero, so linear weights replace the division and
  // the rescale below restores unit length.
  if (d > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  float len = std::sqrt(Dot(r, r));
  return len > 1e-5f ? Quat{r.x / len, r.y / len, r.z / len, r.w / len} : Identity();
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): z, then x, then y.
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    return deg < 0 ? deg + 360.0f : deg;
  };
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push sinX just past 1, where asin gives NaN; the angle is pinned to 90 or -90
  // instead, and wrap turns -90 into 270.
  float ex = std::abs(sinX) >= 1 ? std::copysign(90.0f, sinX) : std::asin(sinX) * math::kRad2Deg;
  float ey = std::atan2(2.0f * (w * y + x * z), 1 - 2.0f * (x * x + y * y)) * math::kRad2Deg;
  float ez = std::atan2(2.0f * (w * z + x * y), 1 - 2.0f * (x * x + z * z)) * math::kRad2Deg;
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace pg
