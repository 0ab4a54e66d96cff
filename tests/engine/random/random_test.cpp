// Golden values: a seed must play the same battle on every build and after any
// change, so the generator's first values are pinned here.
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/core/engine.h"

namespace pg {
namespace {

struct SeedCase {
  uint64_t seed;
  std::array<uint32_t, 4> bits;
  std::array<int, 8> zeroToTen;       // Range(0, 10)
  std::array<float, 4> values;        // Value(), exact: one multiply of 24 bits
  std::array<float, 4> minusTwoFive;  // Range(-2.5f, 4.0f)
};

TEST(Random, FirstValuesOfASeedArePinned) {
  const SeedCase cases[] = {
      {1,
       {1213301382u, 1881604606u, 3091166192u, 3124912745u},
       {2, 4, 7, 7, 8, 5, 9, 6},
       {0.28249374f, 0.438095212f, 0.719718218f, 0.727575481f},
       {-0.663790703f, 0.347618818f, 2.1781683f, 2.22924042f}},
      {7,
       {859246553u, 3894169711u, 4272470956u, 3168014891u},
       {2, 9, 9, 7, 1, 2, 1, 9},
       {0.200058907f, 0.906682134f, 0.994762242f, 0.737610996f},
       {-1.19961715f, 3.39343405f, 3.96595478f, 2.29447126f}},
      {42,
       {3128155502u, 2719952108u, 2842418078u, 4183440969u},
       {7, 6, 6, 9, 0, 0, 7, 3},
       {0.728330493f, 0.633288205f, 0.661802053f, 0.974033356f},
       {2.23414803f, 1.61637354f, 1.80171347f, 3.83121681f}},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.seed);
    Random bits(c.seed), ints(c.seed), values(c.seed), floats(c.seed);
    for (uint32_t expected : c.bits) EXPECT_EQ(bits.NextU32(), expected);
    for (int expected : c.zeroToTen) EXPECT_EQ(ints.Range(0, 10), expected);
    for (float expected : c.values) EXPECT_EQ(values.Value(), expected);
    for (float expected : c.minusTwoFive) EXPECT_FLOAT_EQ(floats.Range(-2.5f, 4.0f), expected);

    // An engine's generator is that seed's.
    Engine engine(c.seed);
    EXPECT_EQ(GameRandom().NextU32(), c.bits[0]);
  }
}

TEST(Random, PointsInTheCircleAndOnTheSphereArePinned) {
  // Angles go through the C library's sin and cos: close, not bit for bit.
  constexpr float kTolerance = 1e-6f;
  Random circle(1), sphere(42);
  const Vec2 circlePoints[] = {
      {-0.134196892f, 0.648140669f}, {-0.161315829f, -0.837587416f}, {0.556599796f, -0.502247512f}};
  const Vec3 spherePoints[] = {{-0.59547317f, -0.660963297f, 0.456660986f},
                               {0.933627129f, -0.153690189f, 0.323604107f},
                               {0.340510994f, 0.109071717f, -0.933892727f}};
  for (Vec2 expected : circlePoints) {
    Vec2 p = circle.InsideUnitCircle();
    EXPECT_NEAR(p.x, expected.x, kTolerance);
    EXPECT_NEAR(p.y, expected.y, kTolerance);
  }
  for (Vec3 expected : spherePoints) {
    Vec3 p = sphere.OnUnitSphere();
    EXPECT_NEAR(p.x, expected.x, kTolerance);
    EXPECT_NEAR(p.y, expected.y, kTolerance);
    EXPECT_NEAR(p.z, expected.z, kTolerance);
  }
}

// Seeds whose first draw is the largest and the smallest 24-bit value.
struct EdgeCase {
  const char* name;
  uint64_t seed;
  float value;        // Value()
  float twoToFive;    // Range(2.0f, 5.0f)
  int zeroToTen;      // Range(0, 10)
  int negative;       // Range(-3, -1)
  int wholeIntRange;  // Range(INT_MIN, INT_MAX)
};

TEST(Random, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeIt) {
  const EdgeCase cases[] = {
      {"largest draw", 9703302, 1.0f, 5.0f, 9, -2, 2147483613},
      {"smallest draw", 25947429, 0.0f, 2.0f, 0, -3, -2147483412},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Random(c.seed).Value(), c.value);
    EXPECT_EQ(Random(c.seed).Range(2.0f, 5.0f), c.twoToFive);
    EXPECT_EQ(Random(c.seed).Range(0, 10), c.zeroToTen);
    EXPECT_EQ(Random(c.seed).Range(-3, -1), c.negative);
    EXPECT_EQ(Random(c.seed).Range(INT_MIN, INT_MAX), c.wholeIntRange);
  }

  // An empty or reversed range gives its minimum and draws nothing.
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(7, 3), 7);
  EXPECT_EQ(r.NextU32(), 1213301382u);
}

TEST(Random, CirclePointsLieInsideItAndSpherePointsOnIt) {
  Random r(3);
  float farthest = 0;
  for (int i = 0; i < 2000; ++i) {
    Vec2 c = r.InsideUnitCircle();
    float radius = std::sqrt(c.x * c.x + c.y * c.y);
    EXPECT_LE(radius, 1.0f + 1e-6f);
    farthest = std::max(farthest, radius);
    Vec3 s = r.OnUnitSphere();
    EXPECT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f, 1e-5f);
  }
  EXPECT_GT(farthest, 0.99f);  // the whole disc, not a smaller one
}

}  // namespace
}  // namespace pg
