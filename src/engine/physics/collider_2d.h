#pragma once
// Collider2D: a 2D shape on a GameObject, placed by the object's Transform (x, y,
// angle about z and scale). On an object carrying an enabled Rigidbody2D, or below
// one, it moves with that body; otherwise it is static and follows its Transform.
// It is in the world while active and enabled. Triggers report contacts and never push.
// Its tag and layer are those of its GameObject.
#include <cstdint>

#include "engine/math/vec.h"
#include "engine/object/component.h"

namespace pg {

class PhysicsWorld;
class Rigidbody2D;
namespace physics_detail {
struct Access;
struct ColliderRecord;
}  // namespace physics_detail

// A collider's shape in its object's own units, before scale.
struct ColliderShape2D {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  float radius = 0;  // circle
  Vec2 size;         // box: full width and height
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other);  // copies the settings, not the place in a world
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }  // centre in the object's units
  void SetOffset(Vec2 offset);
  // The body this collider moves with; null while static or out of the world.
  Rigidbody2D* attachedRigidbody() const;

  virtual ColliderShape2D shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ShapeChanged();  // a dimension changed: rebuild before the next step or query

 private:
  friend struct physics_detail::Access;
  bool isTrigger_ = false;
  Vec2 offset_;
  PhysicsWorld* world_ = nullptr;
  physics_detail::ColliderRecord* record_ = nullptr;
  uint64_t order_ = 0;  // order of first enabling, kept for life: the sort key of hits
};

}  // namespace pg
