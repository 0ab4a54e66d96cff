#pragma once
// Board edges and their two operations.
#include <cstdint>
#include <span>
#include <vector>

namespace pg::Enums {

enum class Location : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };

// The opposite edge; a value outside the four edges comes back unchanged.
Location GetReverseLocation(Location direction);

// The edges other than the first two given, in the order Bottom, Left, Top, Right.
// Fewer than two entries remove only what is there.
std::vector<Location> GetRemainingLocations(std::span<const Location> locations);

}  // namespace pg::Enums
