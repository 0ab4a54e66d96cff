/*
 * Pins down how a Ref behaves once its target is destroyed, next to one that was never set. The
 * fixture leaves one dead and one empty handle. Asking calls answer false or null for both, while
 * using the dead one ends a debug build and get() reads null in a release build.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace pg {
namespace {

struct Probe : ComponentOf<Probe> {
  int value = 3;
};

class RefTest : public ::testing::Test {
 protected:
  // A Ref whose target was destroyed, and an empty one.
  void SetUp() override {
    GameObject& g = scene.CreateObject("probe");
    dead = &g.AddComponent<Probe>();
    // g and its Probe are gone after this, so tests may reach them only through dead.
    scene.DestroyImmediate(g);
  }
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  Ref<Probe> dead;
  Ref<Probe> empty;
};

TEST_F(RefTest, AskingWhetherATargetLivesNeverFails) {
  for (const Ref<Probe>* r : {&dead, &empty}) {
    EXPECT_FALSE(r->alive());
    EXPECT_FALSE(*r);
    EXPECT_EQ(r->TryGet(), nullptr);
    EXPECT_TRUE(*r == nullptr);
  }
  EXPECT_TRUE(dead == empty);  // both absent
  EXPECT_EQ(empty.get(), nullptr);  // never set is not a fault
  Ref<Component> widened = dead;
  EXPECT_FALSE(widened.alive());
  EXPECT_NE(widened.handle().slot, 0u) << "widening keeps it dead, not empty";
}

#ifndef NDEBUG
TEST_F(RefTest, UsingADeadTargetStopsADebugBuildNamingTheType) {
  // The threadsafe style runs the test binary afresh for each death check instead of only forking
  // a process that may already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* message = "Ref<pg::.*Probe> used after its target was destroyed";
  EXPECT_DEATH((void)dead.get(), message);
  EXPECT_DEATH((void)dead->value, message);
  EXPECT_DEATH((void)(*dead).value, message);
  Ref<Component> widened = dead;
  EXPECT_DEATH((void)widened.get(), "Ref<pg::Component> used after");
}
#else
TEST_F(RefTest, UsingADeadTargetReadsNullInARelease) { EXPECT_EQ(dead.get(), nullptr); }
#endif

}  // namespace
}  // namespace pg
