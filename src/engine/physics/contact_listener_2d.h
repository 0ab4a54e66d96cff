#pragma once
// IContactListener2D: implemented by components that want the contacts of the
// colliders on their object (and of the colliders their object's Rigidbody2D carries).
// Calls come after the fixed step that found the contact, never during it; objects
// waiting for destruction receive nothing and are reported to nobody. A listener that
// heard an enter hears the exit when the pair separates or the other collider is
// disabled; a collider that is destroyed outright sends no exit.
namespace pg {

class Collider2D;

class IContactListener2D {
 public:
  virtual ~IContactListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
};

}  // namespace pg
