#pragma once
// BoxCollider2D: an axis-aligned box in its object's frame (it turns with the object).
#include "engine/physics/collider_2d.h"

namespace pg {

class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vec2 size() const { return size_; }  // full width and height, object units
  void SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
  }
  ColliderShape2D shape() const override { return {ColliderShape2D::Kind::Box, 0, size_}; }

 private:
  Vec2 size_{1, 1};
};

}  // namespace pg
