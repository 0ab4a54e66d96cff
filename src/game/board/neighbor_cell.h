#pragma once
// NeighborCell: a grid neighbour of a cell, named by the side of the owning cell
// on which it lies. Plain value, owned by the cell record that lists it.
#include "game/core/enums.h"

namespace pg {

struct NeighborCell {
  Enums::Location location = Enums::Location::Bottom;
  int id = 0;

  NeighborCell(int id_, Enums::Location location_) : location(location_), id(id_) {}
};

}  // namespace pg
