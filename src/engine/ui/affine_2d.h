#pragma once
// Affine2D: a 2D affine map, x' = a x + c y + tx, y' = b x + d y + ty. The UI
// composes its transforms as these; a map that squashes an axis to zero (a button
// popping in from scale 0) has no inverse, and points then hit nothing.
#include <optional>

#include "engine/math/vec.h"

namespace pg {

class Transform;

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Local position, rotation about z and scale of a transform (the UI is flat).
  static Affine2D FromLocal(const Transform& transform);
  // The transform's whole world pose, flattened onto the xy plane.
  static Affine2D FromWorld(const Transform& transform);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this after `inner`: (this * inner)(p) == Apply(inner.Apply(p)).
  Affine2D operator*(const Affine2D& inner) const;
  float Determinant() const { return a * d - b * c; }
  // None when (nearly) singular.
  std::optional<Affine2D> Inverse() const;
};

}  // namespace pg
