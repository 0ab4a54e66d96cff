#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace pg {
namespace {

struct State {
  int authored = 0;
  Transient<std::vector<int>> seen;
  Transient<std::string> label;
  Transient<int> count;
  Transient<const int*> cursor;
};

TEST(TransientTest, ACopyStartsFromDefaultsWhileAMoveKeepsTheValue) {
  State a;
  a.authored = 5;
  a.seen = {1, 2};
  a.label = "busy";
  a.count = 3;
  a.cursor = &a.authored;

  State copy = a;
  EXPECT_EQ(copy.authored, 5);
  EXPECT_TRUE(copy.seen.empty());
  EXPECT_TRUE(copy.label.empty());
  EXPECT_EQ(copy.count, 0);
  EXPECT_EQ(copy.cursor, nullptr);

  copy.count = 9;
  copy = a;  // assigning a copy resets too
  EXPECT_EQ(copy.count, 0);

  // A growing vector must move its elements, or every reallocation would wipe them.
  static_assert(std::is_nothrow_move_constructible_v<Transient<Ref<GameObject>>>);
  std::vector<State> grown;
  for (int i = 0; i < 40; ++i) grown.push_back(a);
  for (State& s : grown) s.count = 4;
  grown.resize(400);
  EXPECT_EQ(grown[0].count, 4);
  State moved = std::move(a);
  EXPECT_EQ(moved.seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(*moved.cursor, 5);
}

// The fault it prevents: a copy sharing its original's tween handle kills the
// original's tween.
struct Spinner : ComponentOf<Spinner> {
  float angle = 0;
  Transient<Tween> spin;
};

TEST(TransientTest, AnInstantiatedCopyHoldsNoHandleOfItsOriginal) {
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  Spinner& original = scene.CreateObject("spinner").AddComponent<Spinner>();
  Ref<Spinner> self = &original;
  original.spin = tween::To([self] { return self->angle; }, [self](float v) { self->angle = v; }, 90.0f, 1.0f);
  Spinner* copy = scene.Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->spin.IsActive());
  copy->spin.Kill();
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(original.spin.IsActive());
}

}  // namespace
}  // namespace pg
