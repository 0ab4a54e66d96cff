// The trigger grid must not depend on what its memory held before: a grid made
// where a freed NaN lay once padded every query of a level by it, and the query
// then found nothing, so shots flew through enemies.
#include "engine/physics/trigger_grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "engine/physics/physics_internal.h"

namespace pg::physics_detail {
namespace {

b2AABB Box(float x, float y, float half) {
  b2AABB box;
  box.lowerBound = {x - half, y - half};
  box.upperBound = {x + half, y + half};
  return box;
}

TEST(TriggerGridTest, AGridMadeOverStaleNaNsStillFindsWhatAQueryOverlaps) {
  alignas(TriggerGrid) unsigned char storage[sizeof(TriggerGrid)];
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (size_t at = 0; at + sizeof nan <= sizeof storage; at += sizeof nan)
    std::memcpy(storage + at, &nan, sizeof nan);
  auto* grid = new (storage) TriggerGrid;

  // Small and larger boxes land on different levels of the grid.
  for (float half : {0.05f, 0.4f, 3.0f}) {
    ColliderRecord record;
    grid->Place(record, record.grid, Box(10, -4, half));
    int found = 0;
    grid->Query(Box(10 + half * 1.5f, -4, half), [&](ColliderRecord& r) { found += &r == &record; });
    EXPECT_EQ(found, 1) << "half extent " << half;
    grid->Remove(record.grid);
  }
  grid->~TriggerGrid();
}

}  // namespace
}  // namespace pg::physics_detail
