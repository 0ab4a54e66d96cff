/*
 * Checks the world's overlap and ray queries against shapes whose edges are easy to work out by
 * hand. The tests place circles and boxes, change their transforms, layers or enabled state, and
 * query again, often with no step in between, so the answers must follow the current state of the
 * scene. Query results land in a buffer owned by the caller, with the returned count telling how
 * many entries are valid.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "physics_fixture.h"

namespace pg::test {
namespace {

// n must be the count returned by the query that filled hits; entries past it are not read.
std::vector<std::string> Names(std::span<Ref<Collider2D>> hits, int n) {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(hits[static_cast<size_t>(i)]->gameObject().name());
  return out;
}

TEST_F(PhysicsTest, OverlapCircleListsHitsInCreationOrderFilteredByLayerAndLife) {
  // Created a..f, placed so that neither position nor tree order matches creation.
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  // From left to right these lie as b, d, f, c, e, a, so a result sorted by position would not
  // pass for creation order.
  const float xs[] = {0.4f, -0.4f, 0.1f, -0.1f, 0.3f, 0.0f};
  std::vector<GameObject*> objs;
  objs.reserve(6);
  // Triggers (a, c, e) and solids, with a body or without one (a, d), are mixed, as the queries
  // should list them all alike.
  for (int i = 0; i < 6; ++i)
    objs.push_back(
        &Circle(names[i], {xs[i], 0}, 0.2f, i % 2 == 0, i % 3 == 0 ? Body::None : Body::Kinematic));
  objs[1]->SetLayer(3);
  objs[4]->SetLayer(3);
  Step();
  // Moving the first one last must not change the order.
  objs[0]->transform().SetPosition({-0.45f, 0});
  std::array<Ref<Collider2D>, 8> hits;
  int n = physics.OverlapCircle({0, 0}, 1, hits);
  EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

  n = physics.OverlapCircle({0, 0}, 1, hits, LayerBit(3));
  EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"b", "e"}));
  n = physics.OverlapCircle({0, 0}, 1, hits, ~LayerBit(3));
  EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"a", "c", "d", "f"}));

  // Disabled and doomed colliders are absent; a short buffer takes the first hits.
  objs[2]->GetComponent<Collider2D>()->SetEnabled(false);
  scene.Destroy(*objs[3]);
  // Four colliders still match here, but the count stops at the two the buffer can hold.
  std::array<Ref<Collider2D>, 2> two;
  n = physics.OverlapCircle({0, 0}, 1, two);
  EXPECT_EQ(Names(two, n), (std::vector<std::string>{"a", "b"}));
  n = physics.OverlapCircle({0, 0}, 1, hits);
  EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"a", "b", "e", "f"}));

  // Only what the circle really touches: f sits at 0 with radius 0.2.
  n = physics.OverlapCircle({0, 0.35f}, 0.1f, hits);
  EXPECT_EQ(Names(hits, n), (std::vector<std::string>{}));
  // Radii 0.1 and 0.2 touch up to a distance of 0.3, so f is missed from 0.35 and met from 0.25. c
  // and d would be about 0.27 away and also count, had they not been disabled and destroyed above.
  n = physics.OverlapCircle({0, 0.25f}, 0.1f, hits);
  EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"f"}));
}

struct PointCase {
  const char* name;
  Vec2 offset;
  Vec3 scale;
  float angle;
  // Both points are relative to the box's position at {10, 10}.
  Vec2 inside, outside;
};

TEST_F(PhysicsTest, OverlapPointSeesTheBoxAsItsTransformPlacesIt) {
  // The box is 2 by 0.5, so it reaches 1 sideways and 0.25 up. A turn of 90 degrees swaps these,
  // and a scale of 2 moves the side from 1 to 2. In the last case the offset turns too: {1, 0}
  // becomes {0, 1}, the box covers y from 0 to 2, and {1.5, 0}, which an unturned box would hold,
  // lies outside.
  const PointCase cases[] = {
      {"plain", {0, 0}, {1, 1, 1}, 0, {0.9f, 0.2f}, {0, 0.3f}},
      {"turned", {0, 0}, {1, 1, 1}, 90, {0.2f, 0.9f}, {0.9f, 0}},
      {"scaled", {0, 0}, {2, 1, 1}, 0, {1.9f, 0}, {2.1f, 0}},
      {"offset", {1, 0}, {1, 1, 1}, 0, {1.9f, 0}, {-0.1f, 0}},
      {"offset turned", {1, 0}, {1, 1, 1}, 90, {0, 1.9f}, {1.5f, 0}},
  };
  for (const PointCase& c : cases) {
    GameObject& g = Box(c.name, {10, 10}, {2, 0.5f}, false);
    g.transform().SetLocalScale(c.scale);
    g.transform().SetEulerAngles({0, 0, c.angle});
    g.GetComponent<Collider2D>()->SetOffset(c.offset);
    std::array<Ref<Collider2D>, 4> hits;
    EXPECT_EQ(physics.OverlapPoint(Vec2{10, 10} + c.inside, hits), 1) << c.name;
    EXPECT_EQ(physics.OverlapPoint(Vec2{10, 10} + c.outside, hits), 0) << c.name;
    // The next case uses the same spot and expects exactly one hit or none.
    scene.DestroyImmediate(g);
  }
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirTransformBeforeAnyStep) {
  GameObject& building = Box("building", {0, 0}, {1.8f, 1.8f}, false);
  std::array<Ref<Collider2D>, 10> hits;
  EXPECT_EQ(physics.OverlapPoint({0, 0}, hits), 1);
  building.transform().SetPosition({5, 0});  // dragged: no step has run
  EXPECT_EQ(physics.OverlapPoint({0, 0}, hits), 0);
  // The half width is 0.9, so the moved box reaches x = 5.9.
  EXPECT_EQ(physics.OverlapPoint({5.8f, 0}, hits), 1);
  building.GetComponent<BoxCollider2D>()->SetSize({2.2f, 2.7f});  // offer grab area
  // The new height of 2.7 reaches 1.35 up; the old one ended at 0.9.
  EXPECT_EQ(physics.OverlapPoint({5, 1.3f}, hits), 1);
}

// Queries re-sync only what moved since the last one; each step below moves
// something above a collider (never the collider's own object) between queries.
TEST_F(PhysicsTest, QueriesSeeCollidersMovedByAnyTransformAboveThem) {
  GameObject& holder = scene.CreateObject("holder");
  GameObject& arm = scene.CreateObject("arm", &holder);
  arm.transform().SetLocalPosition({1, 0, 0});
  GameObject& tip = Circle("tip", {2, 0}, 0.3f, true);
  // The parent is set after placing, and the tip keeps its world position {2, 0}, which makes it
  // {1, 0} within the arm.
  tip.SetParent(&arm);
  GameObject& cart = Make("cart", {0, -5}, Body::Kinematic);
  GameObject& seat = Circle("seat", {1, -5}, 0.3f, true);
  seat.SetParent(&cart);
  GameObject& rail = scene.CreateObject("rail");
  cart.SetParent(&rail);
  GameObject& elsewhere = scene.CreateObject("elsewhere");
  elsewhere.transform().SetPosition({20, 20});

  struct Move {
    const char* name;
    std::function<void()> apply;
    std::vector<Vec2> hits, misses;
  };
  // The moves build on each other, so their order matters. With the holder at {0, 6} the arm is at
  // {1, 6}, and its turn swings the tip from {2, 6} to {1, 7}. Most misses name the place the
  // collider has just left, which catches a stale position.
  const Move moves[] = {
      {"as built", [] {}, {{2, 0}, {1, -5}}, {{0, 0}}},
      {"holder moves",
       [&] {
         holder.transform().SetPosition({0, 3});
       },
       {{2, 3}},
       {{2, 0}}},
      {"holder moves again",
       [&] {
         holder.transform().SetPosition({0, 6});
       },
       {{2, 6}},
       {{2, 3}}},
      {"arm turns",
       [&] {
         arm.transform().SetLocalEulerAngles({0, 0, 90});
       },
       {{1, 7}},
       {{2, 6}}},
      {"holder read, then moved",
       [&] {
         (void)holder.transform().position();
         // Reading the position just before must not hide this move from the next query.
         holder.transform().SetPosition({0, 0});
       },
       {{1, 1}},
       {{1, 7}}},
      {"holder scales: the circle grows",
       [&] {
         // The scale doubles the arm's distance, the tip's distance and the radius: the tip lies
         // at {2, 2} with radius 0.6, so {2, 2.5} is inside only if the radius grew as well.
         holder.transform().SetLocalScale({2, 2, 1});
       },
       {{2, 2.5f}},
       {}},
      {"tip moves to the unrelated object", [&] { tip.SetParent(&elsewhere, false); }, {{21, 20}}, {{2, 2}}},
      {"rail carries the body and the collider below it",
       [&] {
         // The seat hangs two levels below the rail, with the kinematic cart between them, and
         // must go from {1, -5} to {5, -5} without a step.
         rail.transform().SetPosition({4, 0});
       },
       {{5, -5}},
       {{1, -5}}},
  };
  std::array<Ref<Collider2D>, 4> hits;
  for (const Move& m : moves) {
    m.apply();
    for (Vec2 p : m.hits)
      EXPECT_EQ(physics.OverlapPoint(p, hits), 1) << m.name << " at " << p.x << "," << p.y;
    for (Vec2 p : m.misses)
      EXPECT_EQ(physics.OverlapPoint(p, hits), 0) << m.name << " at " << p.x << "," << p.y;
  }
}

TEST_F(PhysicsTest, RaycastReturnsTheFirstHitAlongTheRay) {
  Box("near", {3, 0}, {1, 1}, false).SetLayer(2);
  Box("far", {6, 0}, {1, 1}, true, Body::Kinematic);
  Box("twin", {6, 0}, {1, 1}, false);    // same face as far, created later
  Box("around", {0, 0}, {1, 1}, false);  // holds the origin: not hit

  // The direction has length 2, yet the distance is in world units: the box at 3 with half width
  // 0.5 is met at 2.5, not at 1.25.
  auto hit = physics.Raycast({0, 0}, {2, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "near");
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0, 1e-4f);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);

  // Without layer 2, two boxes share the face at 5.5. The older one wins the tie, although it is a
  // trigger.
  hit = physics.Raycast({0, 0}, {1, 0}, 100, ~LayerBit(2));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "far");
  EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);

  // The nearest face is at 2.5, just out of reach. Upwards there is only the box around the
  // origin, and a zero direction or a NaN length gives no hit.
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 2.4f));
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}, 100));
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 100));
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, NAN));
}

TEST_F(PhysicsTest, QueriesRefuseBadInputWithoutTouchingTheBuffer) {
  Circle("c", {0, 0}, 1, false);
  std::array<Ref<Collider2D>, 2> hits;
  // The circle covers the origin, so a count of 0 here comes from the negative radius and not from
  // an empty spot. The same goes for the empty span at the end.
  EXPECT_EQ(physics.OverlapCircle({0, 0}, -1, hits), 0);
  EXPECT_EQ(physics.OverlapCircle({NAN, 0}, 1, hits), 0);
  EXPECT_EQ(physics.OverlapPoint({INFINITY, 0}, hits), 0);
  EXPECT_FALSE(hits[0]);
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1, std::span<Ref<Collider2D>>{}), 0);
}

}  // namespace
}  // namespace pg::test
