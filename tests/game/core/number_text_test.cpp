/*
 * Checks the text FormatRounded makes of a float for a given number of decimals.
 */
#include "game/core/number_text.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

TEST(NumberTextTest, RoundsHalfToEvenFromTheFloatAndDropsTrailingZeros) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  // 0.125 lies exactly between 0.12 and 0.13 and goes to the even digit, 2; -0.004 rounds to zero
  // and loses its sign.
  const Case cases[] = {
      {1 / 1.2f, 2, "0.83"}, {1 / 0.5f, 2, "2"},  {0.5f, 2, "0.5"},     {1 / 3.0f, 2, "0.33"},
      {0.125f, 2, "0.12"},   {0.375f, 2, "0.38"}, {2.5f, 0, "2"},       {3.5f, 0, "4"},
      {-1.25f, 1, "-1.2"},   {-0.004f, 2, "0"},   {10.05f, 2, "10.05"}, {4, 2, "4"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatRounded(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace pg
