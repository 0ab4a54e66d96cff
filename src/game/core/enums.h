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

// The edges other than the first two given, in the order Bottom, Left, Top, Right.
// Fewer than two entries remove only what is there.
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
