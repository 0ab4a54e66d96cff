/*
 * Maps rarities and card levels to colours and assets. A level becomes a band index through
 * raritiesDistribution. GetRarity turns that index into an enum value, which the colour lookups
 * search for among the assets, while GetRarityData uses the index directly as a position in
 * rarities. The two routes agree only while rarities follows the enum order without gaps.
 */
#include "game/progression/rarity_controller.h"

#include <string>

#include "game/content/rarity_data.h"
#include "game/core/rounding.h"

namespace pg {
namespace {

constexpr bool IsDefinedRarity(int value) {
  return value >= static_cast<int>(Rarity::Common) && value <= static_cast<int>(Rarity::Relic);
}

}  // namespace

const RaritySO* RarityController::Find(Rarity rarity) const {
  for (const RaritySO* asset : rarities)
    if (asset && asset->rarity == rarity) return asset;
  TovLog::LogError("Rarity could not be found", this);
  return nullptr;
}

RarityController::WeaponColors RarityController::GetWeaponColor(Rarity rarity) const {
  const RaritySO* asset = Find(rarity);
  if (!asset) return {Color::Magenta(), Color::Magenta(), Color::Magenta()};
  return {asset->baseColor, asset->inlineColor, asset->backColor};
}

RarityController::LaserColors RarityController::GetLaserColor(Rarity rarity) const {
  const RaritySO* asset = Find(rarity);
  if (!asset) return {Color::Magenta(), Color::Magenta()};
  return {asset->laserColorMuzzle, asset->laserColorEnd};
}

RarityController::Rarity RarityController::GetNextRarity(Rarity currentRarity) {
  const int next = static_cast<int>(currentRarity) + 1;
  return IsDefinedRarity(next) ? static_cast<Rarity>(next) : Rarity::Relic;
}

RarityController::Rarity RarityController::GetRarityByOrderIndex(int index) const {
  const int count = static_cast<int>(rarities.size());
  if (index >= 0 && index < count && rarities[index]) return rarities[index]->rarity;
  TovLog::LogError(
      "No rarity at order index " + std::to_string(index) + " (" + std::to_string(count) + " rarities)",
      this);
  return index < 0 ? Rarity::Common : Rarity::Relic;
}

int RarityController::GetRarityIndex(int level) const {
  int index = 0;
  // Stops at the first threshold above the level, so thresholds must ascend. With {1, 5, 10},
  // level 7 passes 1 and 5 and gives index 1; a level below the first threshold, or an empty
  // table, gives 0.
  for (size_t i = 0; i < raritiesDistribution.size() && level >= raritiesDistribution[i]; ++i)
    index = static_cast<int>(i);
  return index;
}

RarityController::Rarity RarityController::RarityFromIndex(int index) const {
  if (IsDefinedRarity(index)) return static_cast<Rarity>(index);
  TovLog::LogError("No rarity number " + std::to_string(index), this);
  return Rarity::Relic;
}

RarityController::Rarity RarityController::GetRarity(int level) const {
  return RarityFromIndex(GetRarityIndex(level));
}

RarityController::WeaponColors RarityController::GetWeaponColor(int level) const {
  return GetWeaponColor(GetRarity(level));
}

RarityController::LaserColors RarityController::GetLaserColor(int level) const {
  return GetLaserColor(GetRarity(level));
}

const RaritySO* RarityController::GetRarityData(int level) const {
  const int index = GetRarityIndex(level);
  // GetRarityIndex never returns a negative index, so only the upper end needs a check.
  if (index < static_cast<int>(rarities.size()) && rarities[index]) return rarities[index];
  TovLog::LogError("No rarity asset at index " + std::to_string(index), this);
  return nullptr;
}

int RarityController::GetRarityMergeLevel(int level) const {
  const std::vector<int>& t = raritiesDistribution;
  const size_t n = t.size();
  // Carrying a level over takes two adjacent bands, hence three thresholds; with fewer the level
  // comes back unchanged.
  if (n <= 2) return level;
  if (level >= t[n - 1]) return t[n - 1];
  size_t band = 0;
  for (size_t i = 0; i + 1 < n; ++i)
    if (t[i] <= level && level < t[i + 1]) {
      band = i;
      break;
    }
  // The band that ends at the last threshold has no band after it, so its levels go to that
  // threshold: with {1, 5, 10}, level 7 gives 10.
  if (band + 2 >= n) return t[n - 1];
  // An empty band (equal thresholds) has no inside to carry over.
  if (t[band + 1] == t[band]) return t[band + 1];
  // With {1, 5, 10}, level 3 lies 2/4 = 0.5 into the first band and lands at 0.5 * 5 + 5 = 7.5,
  // which rounds to the even 8.
  const float within = static_cast<float>(level - t[band]) / static_cast<float>(t[band + 1] - t[band]);
  return RoundHalfToEven(within * static_cast<float>(t[band + 2] - t[band + 1]) +
                         static_cast<float>(t[band + 1]));
}

}  // namespace pg
