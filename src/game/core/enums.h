#pragma once
// Enums: the board's cell edges and their two operations. Location values are
// stored in data and saves; keep their numbers.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/enum_names.h"

namespace pg::Enums {

enum class Location : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };

// The opposite edge; a value outside the four edges comes back unchanged.
Location GetReverseLocation(Location direction);
// Bottom, Left, Top, Right without the first occurrences of locations[0] and
// locations[1], in that order. Needs at least two entries.
std::vector<Location> GetRemainingLocations(std::span<const Location> locations);

}  // namespace pg::Enums

namespace pg {
template <>
struct EnumNames<Enums::Location> {
  static constexpr std::array<std::pair<Enums::Location, std::string_view>, 4> entries{{
      {Enums::Location::Bottom, "Bottom"},
      {Enums::Location::Left, "Left"},
      {Enums::Location::Top, "Top"},
      {Enums::Location::Right, "Right"},
  }};
};
}  // namespace pg
