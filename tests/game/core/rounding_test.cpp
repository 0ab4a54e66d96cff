#include "game/core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pg {
namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbourAndNothingElseIsAHalf) {
  struct Case {
    float value;
    int rounded;
  };
  const Case cases[] = {
      {2.5f, 2},
      {3.5f, 4},
      {0.5f, 0},
      {1.5f, 2},
      {-2.5f, -2},
      {-3.5f, -4},
      {-0.5f, 0},
      {7.5f, 8},
      {-1.5f, -2},
      {7.0f, 7},
      {-7.2f, -7},
      {16777215.0f, 16777215},
      {2.4999998f, 2},
      {2.5000002f, 3},
      {0.49999997f, 0},       // floor(x + 0.5) gets this wrong: the sum rounds up to 1
      {8388609.0f, 8388609},  // above 2^23 every float is whole
      {std::nanf(""), 0},
      {1e20f, std::numeric_limits<int>::max()},
      {-1e20f, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfToEven(c.value), c.rounded);
  }
}

TEST(RoundingTest, CeilingIsTakenOnTheFloat) {
  EXPECT_EQ(CeilToInt(17.5f), 18);
  EXPECT_EQ(CeilToInt(18.0f), 18);
  EXPECT_EQ(CeilToInt(-0.5f), 0);
  // 10 x 0.3f is exactly 3 in float arithmetic (the product ties to even), but
  // 3.0000001 in double.
  EXPECT_EQ(CeilToInt(10.0f * 0.3f), 3);
}

}  // namespace
}  // namespace pg
