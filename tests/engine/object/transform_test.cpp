// The cached world pose and the watches on it: every change above a transform
// reaches it, read or not, and nothing else does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace pg {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.CreateScene("test");
};

// The tolerance takes up float rounding from the rotations, and the name tells which case failed.
void ExpectNear(Vec3 actual, Vec3 expected, const char* name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << name;
  EXPECT_NEAR(actual.z, expected.z, 1e-5) << name;
}

// Holds references, so it is usable only while the four objects of the current case are alive.
struct Chain {
  Transform& root;
  Transform& mid;
  Transform& leaf;
  Transform& other;  // unrelated to the chain
};

TEST_F(TransformTest, CachedWorldPoseFollowsEveryChangeAbove) {
  struct Case {
    const char* name;
    std::function<void(Chain&)> change;
    Vec3 leaf;  // the leaf's world position afterwards
  };
  // Each case starts with root at x 10 and two local steps of 1, which puts the leaf at 12. In the
  // last case SetParent gets false, so mid keeps its local 1 below other at the origin and the
  // leaf lands at 2.
  const Case cases[] = {
      {"root moves",
       [](Chain& c) {
         // Root goes from x 10 to 0, leaving the two local steps: 0 + 1 + 1 = 2.
         c.root.SetPosition({0, 5, 0});
       },
       {2, 5, 0}},
      {"mid turns",
       [](Chain& c) {
         // mid stays at x 11, and its quarter turn swings the leaf's offset from (1,0,0) to
         // (0,1,0).
         c.mid.SetLocalEulerAngles({0, 0, 90});
       },
       {11, 1, 0}},
      {"root scales",
       [](Chain& c) {
         // Root's own position is not scaled, but both steps below it are: 10 + 2 + 2 = 14.
         c.root.SetLocalScale({2, 2, 1});
       },
       {14, 0, 0}},
      {"root moves twice, read between",
       [](Chain& c) {
         c.root.SetPosition({0, 0, 0});
         (void)c.root.position();
         c.root.SetPosition({0, 5, 0});
       },
       {2, 5, 0}},
      {"leaf re-parented keeping its pose, then its new parent moves",
       [](Chain& c) {
         // The leaf keeps its world position of 12 under other, which stands at the origin. Moving
         // other by (1,1,0) then gives (13,1,0).
         c.leaf.SetParent(&c.other);
         c.other.SetPosition({1, 1, 0});
       },
       {13, 1, 0}},
      {"mid leaves, then its old parent moves",
       [](Chain& c) {
         // mid stays at x 11 as a root of its own, so the old parent's move must no longer reach
         // the leaf.
         c.mid.SetParent(nullptr);
         c.root.SetPosition({0, 0, 0});
       },
       {12, 0, 0}},
      {"mid moves under another without keeping its pose",
       [](Chain& c) { c.mid.SetParent(&c.other, false); },
       {2, 0, 0}},
  };
  for (const Case& k : cases) {
    GameObject& root = scene.CreateObject("root");
    GameObject& mid = scene.CreateObject("mid", &root);
    GameObject& leaf = scene.CreateObject("leaf", &mid);
    GameObject& other = scene.CreateObject("other");
    root.transform().SetPosition({10, 0, 0});
    mid.transform().SetLocalPosition({1, 0, 0});
    leaf.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(leaf.transform().position(), {12, 0, 0}, k.name);  // cached from here on
    Chain chain{root.transform(), mid.transform(), leaf.transform(), other.transform()};
    k.change(chain);
    ExpectNear(leaf.transform().position(), k.leaf, k.name);
    // Takes mid and leaf along, so the next case starts with fresh objects.
    scene.DestroyImmediate(root);
    scene.DestroyImmediate(other);
  }
}

TEST_F(TransformTest, WatchHearsMovesAboveItOnceUntilRearmed) {
  GameObject& root = scene.CreateObject("root");
  GameObject& child = scene.CreateObject("child", &root);
  GameObject& other = scene.CreateObject("other");
  Transform& t = child.transform();
  std::vector<TransformWatch*> queue;
  TransformWatch watch;
  // Must be set before Watch, which puts the watch in the queue straight away.
  watch.queue = &queue;
  // Does what a watcher does each round: take the queued entries, empty the queue, then re-arm.
  // Until it is re-armed, a watch that has been heard is not queued again.
  auto drain = [&] {
    size_t heard = queue.size();
    queue.clear();
    t.Rearm(watch);
    return heard;
  };

  t.Watch(watch);
  EXPECT_EQ(drain(), 1u) << "a new watch has a pose to read";
  other.transform().SetPosition({3, 0, 0});
  child.transform().SetSiblingIndex(0);
  EXPECT_EQ(queue.size(), 0u) << "unrelated moves and sibling order";
  // A move of the root, a turn of the root and a scale of the transform itself are three changes,
  // but they leave one entry.
  root.transform().SetPosition({1, 0, 0});
  root.transform().SetLocalEulerAngles({0, 0, 30});
  t.SetLocalScale({2, 2, 1});
  EXPECT_EQ(drain(), 1u) << "once per drain however often it moved";
  // Re-arming without the watcher reading the pose must still hear the next move.
  root.transform().SetPosition({2, 0, 0});
  EXPECT_EQ(drain(), 1u);
  root.transform().SetPosition({4, 0, 0});
  EXPECT_EQ(drain(), 1u);
  child.SetParent(&other);
  EXPECT_EQ(drain(), 1u) << "a new parent";
  other.transform().SetPosition({0, 0, 0});
  ASSERT_EQ(queue.size(), 1u);
  // The watch is waiting in the queue at this point. Unwatch has to take it out, or the queue
  // would keep a pointer to a watch that may soon be gone.
  t.Unwatch(watch);
  EXPECT_TRUE(queue.empty()) << "unwatching leaves the queue";
  other.transform().SetPosition({1, 0, 0});
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace pg
