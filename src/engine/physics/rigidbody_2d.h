#pragma once
// Rigidbody2D: makes its object (and the colliders on it and below it) a simulated
// body. Dynamic bodies are pushed by solid contacts and gravity (scaled by
// gravityScale, 0 by default in this game); kinematic bodies move only by velocity
// and MovePosition; static bodies stay put. After each fixed step the body writes
// its position and z angle back to the Transform, but only when the step moved it.
#include <cstdint>

#include "engine/math/vec.h"
#include "engine/object/component.h"

namespace pg {

class PhysicsWorld;
namespace physics_detail {
struct Access;
struct BodyRecord;
}  // namespace physics_detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public ComponentOf<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);  // copies the settings and velocity
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  Vec2 velocity() const;  // world units per second
  void SetVelocity(Vec2 velocity);
  // The body's position as of the last step or sync (the Transform's while out of the world).
  Vec2 position() const;
  // Moves the body to p over the next fixed step, touching what lies on the way,
  // and keeps its velocity as it was. The last call before the step wins.
  void MovePosition(Vec2 p);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::Access;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 0;
  Vec2 velocity_;  // kept here while out of the world
  bool hasMove_ = false;
  Vec2 moveTarget_;
  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyRecord* record_ = nullptr;
  uint64_t order_ = 0;
};

}  // namespace pg
