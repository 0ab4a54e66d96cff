// Pooled shots: a kinematic trigger whose object is deactivated, moved and
// activated again must come back whole (body, fixture on it, contacts) wherever it
// is placed, whatever the order its body and collider were added in.
#include <array>

#include "physics_fixture.h"

namespace pg::test {
namespace {

using Trace = std::vector<std::string>;

TEST_F(PhysicsTest, ADeactivatedShotComesBackWholeWhereverItIsPlaced) {
  for (bool colliderFirst : {false, true}) {
    SCOPED_TRACE(colliderFirst ? "collider added first" : "body added first");
    GameObject& enemy = Circle("enemy", {5, 0}, 0.4f, true);
    GameObject& shot = scene.CreateObject("shot");
    auto addBody = [&] { shot.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic); };
    auto addCollider = [&] {
      auto& c = shot.AddComponent<CircleCollider2D>();
      c.SetRadius(0.1f);
      c.SetIsTrigger(true);
    };
    if (colliderFirst) {
      addCollider();
      addBody();
    } else {
      addBody();
      addCollider();
    }
    Listen(shot);
    auto& rb = *shot.GetComponent<Rigidbody2D>();
    auto& col = *shot.GetComponent<Collider2D>();
    std::array<Ref<Collider2D>, 4> hits;
    for (int round = 0; round < 3; ++round) {
      shot.SetActive(false);
      Step();  // in the pool for a step: its exit goes to nobody
      EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.05f, hits), 0);
      shot.transform().SetPosition({0, 0});
      shot.SetActive(true);
      rb.SetVelocity({25, 0});  // reaches the enemy in the tenth step
      EXPECT_EQ(col.attachedRigidbody(), &rb);
      EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.05f, hits), 1);
      Step(10);
      EXPECT_EQ(TakeTrace(), (Trace{"shot:enter:enemy"})) << "round " << round;
      EXPECT_NEAR(shot.transform().position().x, 5, 1e-4f);
    }
    scene.DestroyImmediate(shot);
    scene.DestroyImmediate(enemy);
    Step();
    TakeTrace();
  }
}

}  // namespace
}  // namespace pg::test
