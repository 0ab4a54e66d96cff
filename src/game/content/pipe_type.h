#pragma once
// PipeType: the kind of a pipe (Pipe::PipeType once the Pipe class exists, which
// declares `using PipeType = pg::PipeType;`).
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"

namespace pg {

enum class PipeType : int32_t { Normal = 0, Weapon = 1, Init = 2 };

template <>
struct EnumNames<PipeType> {
  static constexpr std::array<std::pair<PipeType, std::string_view>, 3> entries{{
      {PipeType::Normal, "Normal"},
      {PipeType::Weapon, "Weapon"},
      {PipeType::Init, "Init"},
  }};
};

}  // namespace pg
