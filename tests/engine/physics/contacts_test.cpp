#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace pg::test {
namespace {

using Trace = std::vector<std::string>;

// Notes the fixed step from its own FixedUpdate, so dispatch order can be checked.
struct FixedMark : ComponentOf<FixedMark> {
  std::vector<std::string>* trace = nullptr;
  void FixedUpdate() override {
    trace->push_back("fixed " + std::to_string(gameObject().transform().position().x));
  }
};

TEST_F(PhysicsTest, TriggerEnterAndExitArriveAfterFixedUpdateOncePerOverlap) {
  GameObject& wall = Box("wall", {0, 0}, {1, 1}, false);
  wall.SetTag("ProjectileWall");
  Listen(wall);
  GameObject& shot = Circle("shot", {-3, 0}, 0.25f, true, Body::Kinematic);
  Listen(shot);
  shot.AddComponent<FixedMark>().trace = &trace;
  auto& rb = *shot.GetComponent<Rigidbody2D>();
  std::string seenTag;
  shot.GetComponent<ContactTrace>()->onEnter = [&](ContactTrace&, Collider2D& other) {
    seenTag = other.gameObject().tag();
  };

  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"fixed -3.000000"}));
  // The body moves in the step; FixedUpdate sees the new place, then the contacts come.
  rb.MovePosition({-0.6f, 0});
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"fixed -0.600000", "wall:enter:shot", "shot:enter:wall"}));
  EXPECT_EQ(seenTag, "ProjectileWall");
  rb.MovePosition({-0.4f, 0});
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"fixed -0.400000"}));  // still inside: nothing new
  rb.MovePosition({2, 0});
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"fixed 2.000000", "wall:exit:shot", "shot:exit:wall"}));
}

struct PairCase {
  const char* name;
  Body a;
  bool aTrigger;
  Body b;
  bool bTrigger;
  bool reported;
};

TEST_F(PhysicsTest, TriggerPairsNeedOneTriggerAndOneMovableSide) {
  const PairCase cases[] = {
      {"projectile vs enemy", Body::Kinematic, true, Body::Kinematic, false, true},
      {"trigger vs trigger", Body::Kinematic, true, Body::Kinematic, true, true},
      {"enemy vs wall", Body::Kinematic, true, Body::None, false, true},
      {"dynamic trigger vs wall", Body::Dynamic, true, Body::None, false, true},
      {"static trigger vs dynamic", Body::None, true, Body::Dynamic, false, true},
      {"static trigger vs static", Body::None, true, Body::None, false, false},
      {"static-typed body vs static", Body::Static, true, Body::None, true, false},
      {"no trigger", Body::Kinematic, false, Body::Kinematic, false, false},
  };
  float x = 0;
  for (const PairCase& c : cases) {
    GameObject& a = Circle(std::string(c.name) + " a", {x, 0}, 0.5f, c.aTrigger, c.a);
    Circle(std::string(c.name) + " b", {x + 0.5f, 0}, 0.5f, c.bTrigger, c.b);
    Listen(a);
    x += 10;
  }
  Step();
  Trace got = TakeTrace();
  for (const PairCase& c : cases) {
    std::string expected = std::string(c.name) + " a:enter:" + c.name + " b";
    bool found = std::find(got.begin(), got.end(), expected) != got.end();
    EXPECT_EQ(found, c.reported) << c.name;
  }
}

TEST_F(PhysicsTest, EntersOfOneStepComeInColliderOrderWhateverThePositions) {
  // Created e1, e2, e3 but laid out right to left.
  for (int i = 1; i <= 3; ++i) {
    std::string name = "e";
    name += std::to_string(i);  // (GCC 12 misreads "e" + to_string as an overlapping copy)
    Listen(Circle(name, {3.0f - static_cast<float>(i), 0}, 0.4f, false, Body::Kinematic));
  }
  Box("beam", {1, 0}, {5, 1}, true, Body::Kinematic);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"e1:enter:beam", "e2:enter:beam", "e3:enter:beam"}));
}

enum class Reaction { Deactivate, Destroy, DestroyImmediate };

struct ReactionCase {
  Reaction reaction;
  Trace expected;
};

// A projectile touching two enemies in one step reacts to its first hit; the second
// enemy must hear nothing and nothing may run on a dead object.
TEST(PhysicsContacts, ProjectileGoneDuringDispatchTakesNoFurtherContacts) {
  const ReactionCase cases[] = {
      // Pooled away: the enemy that heard the enter also hears the exit.
      {Reaction::Deactivate, {"e1:enter:shot", "shot:enter:e1", "e1:exit:shot"}},
      // Destroyed outright: no exit, as the collider is gone.
      {Reaction::Destroy, {"e1:enter:shot", "shot:enter:e1"}},
      {Reaction::DestroyImmediate, {"e1:enter:shot", "shot:enter:e1"}},
  };
  for (const ReactionCase& c : cases) {
    Engine engine;  // a clean world per case
    Scene& s = engine.CreateScene("case");
    Trace got;
    auto enemy = [&](const char* name, float x) {
      GameObject& g = s.CreateObject(name);
      g.SetTag("Enemy");
      g.transform().SetPosition({x, 0});
      g.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
      g.AddComponent<CircleCollider2D>().SetRadius(0.5f);
      g.AddComponent<ContactTrace>().trace = &got;
    };
    enemy("e1", -0.3f);
    enemy("e2", 0.3f);
    GameObject& shot = s.CreateObject("shot");
    shot.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& col = shot.AddComponent<CircleCollider2D>();
    col.SetRadius(0.2f);
    col.SetIsTrigger(true);
    auto& listener = shot.AddComponent<ContactTrace>();
    listener.trace = &got;
    listener.onEnter = [&, r = c.reaction](ContactTrace& self, Collider2D& other) {
      if (!other.gameObject().CompareTag("Enemy")) return;
      GameObject& me = self.gameObject();
      if (r == Reaction::Deactivate)
        me.SetActive(false);
      else if (r == Reaction::Destroy)
        s.Destroy(me);
      else
        s.DestroyImmediate(me);
    };
    for (int i = 0; i < 3; ++i) engine.Frame(Time::kFixedDeltaTime);
    EXPECT_EQ(got, c.expected) << static_cast<int>(c.reaction);
  }
}

TEST_F(PhysicsTest, DisablingAColliderSendsExitsAndEnablingItEntersAgain) {
  GameObject& zone = Box("zone", {0, 0}, {4, 4}, true);
  Listen(zone);
  GameObject& enemy = Circle("enemy", {0, 0}, 0.5f, false, Body::Kinematic);
  Listen(enemy);
  auto& col = *enemy.GetComponent<CircleCollider2D>();
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"zone:enter:enemy", "enemy:enter:zone"}));
  col.SetEnabled(false);       // the object stays active, so it hears its own exit
  EXPECT_TRUE(trace.empty());  // exits wait for the next dispatch
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"zone:exit:enemy", "enemy:exit:zone"}));
  col.SetEnabled(true);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"zone:enter:enemy", "enemy:enter:zone"}));
  // An enter found in a step but disabled before dispatch is never heard, nor its exit.
  enemy.transform().SetPosition({10, 0});
  Step();
  TakeTrace();
  enemy.transform().SetPosition({0, 0});
  struct DisableInFixed : ComponentOf<DisableInFixed> {
    Collider2D* target = nullptr;
    void FixedUpdate() override { target->SetEnabled(false); }
  };
  zone.AddComponent<DisableInFixed>().target = &col;
  Step(2);
  EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(PhysicsTest, DynamicBodyLandsOnTheGroundAndReportsOneCollision) {
  Listen(Box("ground", {0, 0}, {10, 1}, false));
  GameObject& ball = Circle("ball", {0, 2}, 0.5f, false, Body::Dynamic);
  ball.GetComponent<Rigidbody2D>()->SetGravityScale(1);
  Listen(ball);
  Step(100);
  EXPECT_EQ(TakeTrace(), (Trace{"ground:collide:ball", "ball:collide:ground"}));
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);  // resting on top, not through
}

TEST_F(PhysicsTest, ColliderOnAChildReportsToItsBodysObjectToo) {
  GameObject& enemy = Make("enemy", {0, 0}, Body::Kinematic);
  Listen(enemy);
  GameObject& hitbox = scene.CreateObject("hitbox", &enemy);
  hitbox.transform().SetLocalPosition({2, 0});
  hitbox.AddComponent<CircleCollider2D>().SetRadius(0.5f);
  Circle("zone", {2, 0}, 0.5f, true);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"enemy:enter:zone"}));
  EXPECT_EQ(hitbox.GetComponent<Collider2D>()->attachedRigidbody(), enemy.GetComponent<Rigidbody2D>());
  // The child follows the body: moving the body away ends the contact.
  auto& rb = *enemy.GetComponent<Rigidbody2D>();
  rb.MovePosition({5, 0});
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"enemy:exit:zone"}));
  // Turning the hitbox off (a death) still tells the body's object.
  rb.MovePosition({0, 0});
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"enemy:enter:zone"}));
  hitbox.GetComponent<Collider2D>()->SetEnabled(false);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"enemy:exit:zone"}));
}

// Triggers of very different sizes, a fast shot crossing many cells, and a shot that
// grows: every overlap is heard exactly once, in the order the shot meets them.
TEST_F(PhysicsTest, TriggersOfEverySizeAreMetAsAFastShotCrossesThem) {
  Box("field", {0, 0}, {20, 4}, true);           // larger than any cell
  Circle("post", {3, 0}, 0.8f, false);           // a solid: met by the trigger shot
  Circle("mote", {-1.8f, 0.05f}, 0.05f, true);   // smaller than the shot
  GameObject& shot = Circle("shot", {-12, 0}, 0.1f, true, Body::Kinematic);
  Listen(shot);
  shot.GetComponent<Rigidbody2D>()->SetVelocity({30, 0});  // more than a cell per step
  Step(24);  // the shot now flies inside the post's reach
  EXPECT_EQ(TakeTrace(), (Trace{"shot:enter:field", "shot:enter:mote", "shot:exit:mote", "shot:enter:post"}));

  // Grown past the field's height it still overlaps both and enters nothing new.
  shot.transform().SetLocalScale({30, 30, 1});
  Step();
  EXPECT_TRUE(TakeTrace().empty());
  std::vector<Ref<Collider2D>> hits(8);
  EXPECT_EQ(physics.OverlapCircle({2.4f, 2.5f}, 0.01f, hits), 1);  // only the grown shot reaches there
  EXPECT_EQ(hits[0]->gameObject().name(), "shot");

  // Without its body the shot is a static trigger where it stands; static pairs are not heard.
  shot.transform().SetLocalScale({1, 1, 1});
  shot.GetComponent<Rigidbody2D>()->SetEnabled(false);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"shot:exit:field", "shot:exit:post"}));
  EXPECT_EQ(physics.OverlapCircle(shot.transform().position().xy(), 0.01f, hits), 3);  // field, post, shot
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherMakeNoPairsButQueriesSeeBoth) {
  physics.IgnoreLayerCollision(8, 8);
  GameObject& shot = Circle("shot", {0, 0}, 0.5f, true, Body::Kinematic);
  GameObject& twin = Circle("twin", {0.2f, 0}, 0.5f, true, Body::Kinematic);
  GameObject& wall = Box("wall", {0, 0}, {1, 1}, true);
  shot.SetLayer(8);
  twin.SetLayer(8);
  wall.SetLayer(9);
  Listen(shot);
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"shot:enter:wall"}));
  std::vector<Ref<Collider2D>> hits(8);
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.1f, hits), 3);

  // Meeting again, the pair enters; ignoring the other layer, it leaves.
  physics.IgnoreLayerCollision(8, 8, false);
  physics.IgnoreLayerCollision(9, 8);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 9));
  Step();
  EXPECT_EQ(TakeTrace(), (Trace{"shot:exit:wall", "shot:enter:twin"}));
  physics.IgnoreLayerCollision(40, 8);  // outside the layers: nothing changes
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(40, 8));
}

}  // namespace
}  // namespace pg::test
