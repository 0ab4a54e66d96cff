/*
 * Tests whether a pipe opens towards a given side by scanning its openings.
 */
#include "game/content/prefab_info.h"

#include <algorithm>

namespace pg {

bool PipePrefab::EdgeLocationsIncludes(Enums::Location location) const {
  return std::find(pipeEdgeLocations.begin(), pipeEdgeLocations.end(), location) != pipeEdgeLocations.end();
}

}  // namespace pg
