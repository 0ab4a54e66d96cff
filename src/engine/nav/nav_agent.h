#pragma once
// NavAgent: walks its GameObject across an open x/y field toward a destination,
// keeping clear of other agents. It holds the settings and the path state; the
// scene's NavSystem moves every enabled agent once per frame on scaled time.
//
// The agent reads its transform's position at each step, so code that moves the
// object directly is respected; z is left alone.
#include <cstdint>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/transient.h"

namespace pg {

class NavSystem;

class NavAgent : public ComponentOf<NavAgent> {
 public:
  // Settings.
  float speed = 3.5f;          // top speed, units per second
  float acceleration = 8;      // units per second squared
  float angularSpeed = 360;    // degrees per second the facing turns toward the walk
  float stoppingDistance = 0;  // arrives once this close to the destination
  float radius = 0.5f;         // footprint for avoidance
  int priority = 50;           // lower wins: it pushes agents with a higher value aside
  bool avoidance = true;       // pushes and is pushed by other agents
  bool updateRotation = false; // turns the transform about z to its facing

  void SetDestination(Vec2 destination);
  void ResetPath();  // forgets the destination and halts
  bool hasPath() const { return hasPath_; }
  Vec2 destination() const { return destination_; }
  // Within stopping distance of the destination (latched until a new one is set).
  bool arrived() const { return hasPath_ && arrived_; }
  // Straight-line distance left to the destination; 0 without a path.
  float remainingDistance() const;

  // A stopped agent keeps its path but does not walk it until resumed.
  void SetStopped(bool stopped);
  bool isStopped() const { return stopped_; }

  // Teleports to `position` without passing the points between; clears the path.
  void Warp(Vec2 position);
  // Moves by `offset` at once, outside the path (knockback, scripted nudges).
  void Move(Vec2 offset);

  float currentSpeed() const { return currentSpeed_; }
  Vec2 velocity() const { return velocity_; }
  float facing() const { return facing_; }  // degrees about z, 0 along +x

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavSystem;
  Vec2 position() const;
  void SetPosition(Vec2 p);

  Vec2 destination_{};
  Vec2 velocity_{};
  float currentSpeed_ = 0;
  float facing_ = 0;
  bool hasPath_ = false;
  bool arrived_ = false;
  bool stopped_ = false;
  // Its place in the system; a copy starts outside it.
  Transient<NavSystem*> system_{nullptr};
  Transient<uint32_t> index_{0};
};

}  // namespace pg
