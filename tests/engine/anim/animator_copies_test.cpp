// Animators copied from a template: each copy plays on its own, and one that goes
// leaves the others playing.
#include <gtest/gtest.h>

#include "anim_world.h"

namespace pg {
namespace {

TEST(AnimatorCopies, CopiesOfATemplatePlayAndLeaveIndependently) {
  AnimWorld w;
  GameObject& t = w.scene.CreateTemplate("enemy");
  t.AddComponent<Animator>(AnimWorld::Single(AnimWorld::Clip(1), true));
  Animator& first = *w.scene.Instantiate(t).GetComponent<Animator>();
  Animator& second = *w.scene.Instantiate(t).GetComponent<Animator>();
  Animator& third = *w.scene.Instantiate(t).GetComponent<Animator>();
  w.Frames(4);
  EXPECT_EQ(first.stateTime(), 4 * AnimWorld::kStep);
  EXPECT_EQ(second.stateTime(), 4 * AnimWorld::kStep);
  w.scene.DestroyImmediate(first.gameObject());
  w.Frames(4);
  EXPECT_EQ(second.stateTime(), 8 * AnimWorld::kStep);
  EXPECT_EQ(third.stateTime(), 8 * AnimWorld::kStep);
}

}  // namespace
}  // namespace pg
