/*
 * Pure functions on the four cell edges: one maps an edge to its opposite, the other returns what
 * is left after taking out up to two.
 */
#include "game/core/enums.h"

#include <algorithm>

namespace pg::Enums {

Location GetReverseLocation(Location direction) {
  switch (direction) {
    case Location::Bottom:
      return Location::Top;
    case Location::Top:
      return Location::Bottom;
    case Location::Left:
      return Location::Right;
    case Location::Right:
      return Location::Left;
  }
  return direction;
}

std::vector<Location> GetRemainingLocations(std::span<const Location> locations) {
  std::vector<Location> remaining{Location::Bottom, Location::Left, Location::Top, Location::Right};
  for (size_t i = 0; i < locations.size() && i < 2; ++i) {
    auto it = std::find(remaining.begin(), remaining.end(), locations[i]);
    // A repeated edge is removed once: Left, Left leaves Bottom, Top, Right.
    if (it != remaining.end()) remaining.erase(it);
  }
  return remaining;
}

}  // namespace pg::Enums
