#include "engine/ui/affine_2d.h"

#include <cmath>

#include "engine/object/transform.h"

namespace pg {
namespace {

// Rotation and scale of a pose, flattened: the images of the x and y unit vectors.
Affine2D Flatten(Quat rotation, Vec3 scale, Vec3 position) {
  if (rotation == Quat::Identity()) return {scale.x, 0, 0, scale.y, position.x, position.y};  // most UI
  Vec3 ex = rotation.Rotate({scale.x, 0, 0});
  Vec3 ey = rotation.Rotate({0, scale.y, 0});
  return {ex.x, ex.y, ey.x, ey.y, position.x, position.y};
}

}  // namespace

Affine2D Affine2D::FromLocal(const Transform& t) {
  return Flatten(t.localRotation(), t.localScale(), t.localPosition());
}

Affine2D Affine2D::FromWorld(const Transform& t) {
  return Flatten(t.rotation(), t.lossyScale(), t.position());
}

Affine2D Affine2D::operator*(const Affine2D& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

std::optional<Affine2D> Affine2D::Inverse() const {
  const float det = Determinant();
  // Relative to the size of the map, so a tiny but honest UI still inverts.
  const float scale = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
  if (!(std::fabs(det) > 1e-12f * scale * scale) || !std::isfinite(det)) return std::nullopt;
  const float inv = 1.0f / det;
  Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace pg
