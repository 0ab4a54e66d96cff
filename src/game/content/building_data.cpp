/*
 * Raises attackSpeed linearly per piston beyond the first: at 50 percent, three give 2x; zero
 * counts as one.
 */
#include "game/content/building_data.h"

#include <algorithm>

namespace pg {

float WeaponDataSO::GetAttackSpeed(int pistons) const {
  const float extra = static_cast<float>(std::max(0, pistons - 1));
  return attackSpeed * (1.0f + static_cast<float>(multiWeaponPipeAttackSpeedIncrease) / 100.0f * extra);
}

}  // namespace pg
