#include "engine/math/gradient.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

TEST(GradientTest, EvaluatesBetweenKeysAndHoldsTheEndKeysOutside) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const Gradient g{{{red, 0.25f}, {blue, 0.75f}}, {{1, 0}, {0, 1}}};
  struct Case {
    float t;
    Color expected;
  };
  for (const Case& c :
       {Case{0, {1, 0, 0, 1}}, Case{0.25f, {1, 0, 0, 0.75f}}, Case{0.5f, {0.5f, 0, 0.5f, 0.5f}},
        Case{0.75f, {0, 0, 1, 0.25f}}, Case{1, {0, 0, 1, 0}}}) {
    const Color got = g.Evaluate(c.t);
    EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.t;
    EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.t;
    EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.t;
  }
  EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color::White()) << "no keys: opaque white";
}

}  // namespace
}  // namespace pg
