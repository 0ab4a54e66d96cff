/*
 * Pairs each targeting rule with its name, so the enum and its name table have to change together.
 */
#pragma once
// TargetSelectionType: a shooter's targeting rule.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/enum_names.h"

namespace pg {

enum class TargetSelectionType : int32_t { CLOSEST = 0, RANDOM = 1, CLOSEST_MAXHEALTH = 2, NONE = 3 };

template <>
struct EnumNames<TargetSelectionType> {
  // The array size is written out, so a new rule needs both another pair and a larger count.
  static constexpr std::array<std::pair<TargetSelectionType, std::string_view>, 4> entries{{
      {TargetSelectionType::CLOSEST, "CLOSEST"},
      {TargetSelectionType::RANDOM, "RANDOM"},
      {TargetSelectionType::CLOSEST_MAXHEALTH, "CLOSEST_MAXHEALTH"},
      {TargetSelectionType::NONE, "NONE"},
  }};
};

}  // namespace pg
