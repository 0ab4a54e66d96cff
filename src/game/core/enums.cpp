#include "game/core/enums.h"

#include <algorithm>
#include <cassert>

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
  assert(locations.size() >= 2);
  std::vector<Location> rest{Location::Bottom, Location::Left, Location::Top, Location::Right};
  for (size_t i = 0; i < 2 && i < locations.size(); ++i) {
    auto it = std::find(rest.begin(), rest.end(), locations[i]);
    if (it != rest.end()) rest.erase(it);
  }
  return rest;
}

}  // namespace pg::Enums
