#pragma once
// BoardCellType: what a board cell is. Layouts use None, Normal and Init; Weapon
// is a run-time state of a Normal cell, Shop and Trash are the cells off the grid.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"

namespace pg {

enum class BoardCellType : int32_t { None = 0, Normal = 1, Weapon = 2, Init = 3, Shop = 4, Trash = 5 };

template <>
struct EnumNames<BoardCellType> {
  static constexpr std::array<std::pair<BoardCellType, std::string_view>, 6> entries{{
      {BoardCellType::None, "None"},
      {BoardCellType::Normal, "Normal"},
      {BoardCellType::Weapon, "Weapon"},
      {BoardCellType::Init, "Init"},
      {BoardCellType::Shop, "Shop"},
      {BoardCellType::Trash, "Trash"},
  }};
};

}  // namespace pg
