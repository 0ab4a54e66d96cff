/*
 * Checks that a Ref to a destroyed GameObject stays set until the frame ends, and that the Ref to
 * its component then reads false as well.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace pg {
namespace {

struct Probe : ComponentOf<Probe> {};

TEST(RefTest, DestroyedObjectReadsAsAbsentAfterFrameEnd) {
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  GameObject& go = scene.CreateObject("a");
  Ref<Probe> probe = &go.AddComponent<Probe>();
  Ref<GameObject> ref = &go;
  scene.Destroy(go);
  EXPECT_TRUE(ref);  // still here until the frame ends
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
}

}  // namespace
}  // namespace pg
