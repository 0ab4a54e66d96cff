/*
 * Drives a real engine in fixed steps and gathers the contacts its objects hear as strings, so a
 * test can compare whole sequences at once. A test builds objects with Make, Circle or Box,
 * attaches a ContactTrace with Listen, calls Step and then reads the result through TakeTrace.
 * Listeners attached by Listen write into one shared vector, which keeps the order of events
 * across objects.
 */
#pragma once
// Shared by the physics tests: one engine with one scene, helpers that build bodies
// and colliders, and a listener that writes contacts into a trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time.h"

namespace pg::test {

// Writes "<self>:<event>:<other>" for every contact its object hears.
struct ContactTrace : ComponentOf<ContactTrace>, IContactListener2D {
  std::vector<std::string>* trace = nullptr;
  std::function<void(ContactTrace&, Collider2D&)> onEnter;  // optional reaction

  void Say(const char* what, Collider2D& other) {
    if (trace) trace->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
  }
  // The entry is written before the reaction runs, because the reaction may destroy this very
  // object. Nothing here may touch members after onEnter returns.
  void OnTriggerEnter2D(Collider2D& other) override {
    Say("enter", other);
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerExit2D(Collider2D& other) override { Say("exit", other); }
  void OnCollisionEnter2D(Collider2D& other) override { Say("collide", other); }
};

// None adds no Rigidbody2D at all, so a collider on the object stands alone; Static adds a body of
// the static type.
enum class Body { None, Dynamic, Kinematic, Static };

class PhysicsTest : public ::testing::Test {
 protected:
  // Must stay ahead of scene and physics: members are initialised in order of declaration, and
  // both references come from the engine.
  Engine engine;
  Scene& scene = engine.CreateScene("physics");
  PhysicsWorld& physics = engine.physics();
  std::vector<std::string> trace;

  // One frame that runs exactly one fixed step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Frame(Time::kFixedDeltaTime);
  }

  GameObject& Make(const std::string& name, Vec2 at, Body body = Body::None) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition(at);
    if (body != Body::None) {
      auto& rb = g.AddComponent<Rigidbody2D>();
      rb.SetBodyType(body == Body::Dynamic     ? RigidbodyType2D::Dynamic
                     : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                               : RigidbodyType2D::Static);
    }
    return g;
  }
  GameObject& Circle(const std::string& name, Vec2 at, float radius, bool trigger, Body body = Body::None) {
    GameObject& g = Make(name, at, body);
    auto& c = g.AddComponent<CircleCollider2D>();
    c.SetRadius(radius);
    c.SetIsTrigger(trigger);
    return g;
  }
  GameObject& Box(const std::string& name, Vec2 at, Vec2 size, bool trigger, Body body = Body::None) {
    GameObject& g = Make(name, at, body);
    auto& c = g.AddComponent<BoxCollider2D>();
    c.SetSize(size);
    c.SetIsTrigger(trigger);
    return g;
  }
  ContactTrace& Listen(GameObject& g) {
    auto& t = g.AddComponent<ContactTrace>();
    t.trace = &trace;
    return t;
  }
  // Empties the trace as it returns it, so each expectation covers only what was heard since the
  // last call.
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

}  // namespace pg::test
