/*
 * Evaluates gradients at fixed times and compares the colours, between the keys, on them and
 * beyond both ends, and once with no keys at all.
 */
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

struct GradientCase {
  float time;
  Color expected;
};

class GradientEvaluateTest : public ::testing::TestWithParam<GradientCase> {};

// Keys at 0.2 (red, alpha 1), 0.6 (blue, alpha 0.5 at 1): blends between keys,
// the end keys held beyond them.
TEST_P(GradientEvaluateTest, BlendsBetweenKeysAndHoldsTheEnds) {
  // Colour and alpha have separate key lists. Alpha falls from 1 at time 0 to 0.5 at time 1, so at
  // 0.4 it is 0.8, while the colour is halfway between its keys: (0.5, 0, 0.5).
  const Gradient g{{{{1, 0, 0, 1}, 0.2f}, {{0, 0, 1, 1}, 0.6f}}, {{1, 0}, {0.5f, 1}}};
  const Color c = g.Evaluate(GetParam().time);
  const Color e = GetParam().expected;
  EXPECT_NEAR(c.r, e.r, 1e-6f);
  EXPECT_NEAR(c.g, e.g, 1e-6f);
  EXPECT_NEAR(c.b, e.b, 1e-6f);
  EXPECT_NEAR(c.a, e.a, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GradientEvaluateTest,
    ::testing::Values(GradientCase{-1, {1, 0, 0, 1}}, GradientCase{0.2f, {1, 0, 0, 0.9f}},
                      GradientCase{0.4f, {0.5f, 0, 0.5f, 0.8f}}, GradientCase{0.6f, {0, 0, 1, 0.7f}},
                      GradientCase{1, {0, 0, 1, 0.5f}}, GradientCase{3, {0, 0, 1, 0.5f}}));

TEST(GradientEvaluate, WithoutKeysIsOpaqueWhite) {
  const Color c = Gradient{}.Evaluate(0.5f);
  EXPECT_EQ(c, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace pg
