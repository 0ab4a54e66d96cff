/*
 * Checks how a Rigidbody2D moves its object over fixed steps, and how the body and its Transform
 * keep each other up to date. Most tests build objects with the fixture's helpers, run a set
 * number of steps and compare positions with values worked out from velocity times time. The
 * others look at what happens to colliders when a body is disabled, copied from a template or
 * unloaded with its scene.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace pg::test {
namespace {

struct MotionCase {
  const char* name;
  Body body;
  bool trigger;
  float gravityScale;
  Vec2 velocity;
  // Bodies start at the origin and a step lasts 0.02 s, so velocity {2, -1} ends at {2, -1}. At
  // 300 units a second a step would cover 6 units; held to 2, fifty steps give 100.
  Vec2 after50Steps;  // one second
};

TEST_F(PhysicsTest, BodiesMoveByTheirTypeVelocityAndGravityScale) {
  const MotionCase cases[] = {
      {"kinematic", Body::Kinematic, true, 1, {2, -1}, {2, -1}},  // gravity never moves kinematic bodies
      {"kinematic, solid", Body::Kinematic, false, 1, {2, -1}, {2, -1}},
      // A body may move 2 units a step at most, solid or not.
      {"kinematic, too fast", Body::Kinematic, true, 0, {300, 0}, {100, 0}},
      {"kinematic, solid, too fast", Body::Kinematic, false, 0, {300, 0}, {100, 0}},
      {"dynamic, no gravity by default", Body::Dynamic, true, 0, {1, 0}, {1, 0}},
      {"static", Body::Static, true, 1, {3, 3}, {0, 0}},
  };
  for (const MotionCase& c : cases) {
    GameObject& g = Circle(c.name, {0, 0}, 0.1f, c.trigger, c.body);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(c.gravityScale);
    rb.SetVelocity(c.velocity);
    Step(50);
    EXPECT_NEAR(g.transform().position().x, c.after50Steps.x, 1e-3f) << c.name;
    EXPECT_NEAR(g.transform().position().y, c.after50Steps.y, 1e-3f) << c.name;
    // All cases share the origin, so each body goes before the next one is built.
    scene.DestroyImmediate(g);
  }
  GameObject& falling = Circle("falling", {0, 0}, 0.1f, false, Body::Dynamic);
  falling.GetComponent<Rigidbody2D>()->SetGravityScale(1);
  Step(50);
  // A loose bound: it asks for a real fall without fixing the exact sum the stepping arrives at.
  EXPECT_LT(falling.transform().position().y, -4.0f);
}

TEST_F(PhysicsTest, AKinematicTriggerTurnedSolidPushesAgain) {
  GameObject& ram = Circle("ram", {0, 0}, 0.5f, true, Body::Kinematic);
  ram.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
  GameObject& crate = Circle("crate", {3, 0}, 0.5f, false, Body::Dynamic);
  Step(10);
  // After 10 steps the ram is at 1 and its edge at 1.5, still short of the crate's edge at 2.5, so
  // it turns solid before they touch.
  ram.GetComponent<Collider2D>()->SetIsTrigger(false);
  Step(30);
  // 40 steps of 0.02 s at speed 5 make 4: the crate does not slow a kinematic body.
  EXPECT_NEAR(ram.transform().position().x, 4, 1e-3f);
  EXPECT_GT(crate.transform().position().x, 4.5f);  // pushed ahead of it
}

TEST_F(PhysicsTest, MovePositionLandsExactlyAndKeepsTheVelocity) {
  GameObject& g = Circle("mover", {0, 0}, 0.1f, true, Body::Kinematic);
  g.transform().SetPosition({0, 0, 3});  // depth is the Transform's own
  auto& rb = *g.GetComponent<Rigidbody2D>();
  rb.SetVelocity({1, 0});
  rb.MovePosition({0.3f, 0.7f});
  // The move replaces the velocity's share of this step, otherwise x would be 0.32. The next step
  // uses the velocity again: 0.3 + 1 * 0.02 = 0.32.
  Step();
  EXPECT_EQ(g.transform().position(), (Vec3{0.3f, 0.7f, 3}));
  EXPECT_EQ(rb.velocity(), (Vec2{1, 0}));
  Step();
  EXPECT_NEAR(g.transform().position().x, 0.32f, 1e-5f);
}

TEST_F(PhysicsTest, ATransformMovedByGameCodeCarriesItsBody) {
  GameObject& g = Circle("tweened", {0, 0}, 0.1f, true, Body::Kinematic);
  auto& rb = *g.GetComponent<Rigidbody2D>();
  // The body has been through a step at its old place before the Transform moves, so the next step
  // must take the new place over and not write the old one back.
  Step();
  g.transform().SetPosition({4, 4});
  Step();
  EXPECT_EQ(rb.position(), (Vec2{4, 4}));
  EXPECT_EQ(g.transform().position().xy(), (Vec2{4, 4}));
}

TEST_F(PhysicsTest, DisablingTheBodyLeavesItsCollidersStatic) {
  Box("wall", {0, 0}, {1, 1}, false);
  GameObject& enemy = Circle("enemy", {0, 0}, 0.5f, true, Body::Kinematic);
  Listen(enemy);
  auto& rb = *enemy.GetComponent<Rigidbody2D>();
  Step();
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"enemy:enter:wall"}));
  rb.SetEnabled(false);
  // The collider lets go of its body at once, while the contact's exit comes only with the next
  // step.
  EXPECT_EQ(enemy.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  Step();  // static against static: the pair ends
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"enemy:exit:wall"}));
  rb.SetEnabled(true);
  Step();
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"enemy:enter:wall"}));
}

TEST(PhysicsLifetime, CopiesAreFreshAndTemplatesStayOutOfTheWorld) {
  // Has its own engine because it unloads the scene, which the fixture's tests hold by reference.
  Engine engine;
  Scene& scene = engine.CreateScene("s");
  GameObject& prefab = scene.CreateTemplate("prefab");
  prefab.AddComponent<Rigidbody2D>().SetVelocity({1, 0});
  prefab.AddComponent<CircleCollider2D>().SetRadius(0.25f);
  std::array<Ref<Collider2D>, 4> hits;
  EXPECT_EQ(engine.physics().OverlapPoint({0, 0}, hits), 0);
  GameObject& a = scene.Instantiate(prefab);
  GameObject& b = scene.Instantiate(prefab);
  b.transform().SetPosition({0.1f, 0});
  // b sits at 0.1 with radius 0.25 and so still covers the origin; a comes first as the older
  // copy.
  EXPECT_EQ(engine.physics().OverlapPoint({0, 0}, hits), 2);
  EXPECT_EQ(hits[0]->gameObject().name(), a.name());
  EXPECT_EQ(a.GetComponent<Rigidbody2D>()->velocity(), (Vec2{1, 0}));
  EXPECT_NEAR(a.GetComponent<CircleCollider2D>()->radius(), 0.25f, 0);
  EXPECT_EQ(&hits[0]->gameObject(), &a);
  // Unloading with live bodies and colliders is clean (checked under ASan).
  engine.UnloadScene(scene);
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_EQ(engine.physics().OverlapPoint({0, 0}, hits), 0);
}

}  // namespace
}  // namespace pg::test
