#include "game/core/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace pg {
namespace {

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float x;
    int expected;
  };
  const Case cases[] = {
      {0.5f, 0},
      {1.5f, 2},
      {2.5f, 2},
      {3.5f, 4},
      {-0.5f, 0},
      {-1.5f, -2},
      {-2.5f, -2},
      {2.4999998f, 2},
      {2.5000002f, 3},
      {7.0f, 7},
      {-7.2f, -7},
      {16777215.0f, 16777215},
      {1e10f, std::numeric_limits<int>::max()},
      {-1e10f, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfToEven(c.x), c.expected) << c.x;
}

}  // namespace
}  // namespace pg
