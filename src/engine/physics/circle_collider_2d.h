#pragma once
// CircleCollider2D: a circle in its object's frame; scaled by the larger of x and y scale.
#include "engine/physics/collider_2d.h"

namespace pg {

class CircleCollider2D final : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius() const { return radius_; }  // object units
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  ColliderShape2D shape() const override { return {ColliderShape2D::Kind::Circle, radius_, {}}; }

 private:
  float radius_ = 0.5f;
};

}  // namespace pg
