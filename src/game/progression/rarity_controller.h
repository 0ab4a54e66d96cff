#pragma once
// RarityController: the colours of each rarity (from the authored rarity assets,
// listed in rarity order starting at Common), the rarity that follows another, and
// a weapon's rarity from its stack level (the position in `rarities`). Lookups
// that miss log an error and answer a fallback: magenta colours, Relic past the
// end of the list, Common below it.
#include <vector>

#include "engine/math/vec.h"
#include "game/core/mono_singleton.h"
#include "game/content/rarity.h"

namespace pg {

struct RaritySO;

class RarityController final : public MonoSingleton<RarityController> {
 public:
  using Rarity = pg::Rarity;

  struct WeaponColors {
    Color base, inlineColor, back;
    bool operator==(const WeaponColors&) const = default;
  };
  struct LaserColors {
    Color muzzle, end;
    bool operator==(const LaserColors&) const = default;
  };

  // Scene values: one look per rarity in rarity order, and ascending card-level
  // thresholds, one per entry of `rarities` (the card popup's milestones).
  std::vector<const RaritySO*> rarities;  // owned by the content, which outlives the scene
  std::vector<int> raritiesDistribution;

  WeaponColors GetWeaponColor(Rarity rarity) const;
  LaserColors GetLaserColor(Rarity rarity) const;
  // The rarity after `currentRarity`; Relic has none and stays Relic.
  static Rarity GetNextRarity(Rarity currentRarity);
  Rarity GetRarityByOrderIndex(int index) const;

  // Level-based lookups on the threshold table.
  int GetRarityIndex(int level) const;
  Rarity GetRarity(int level) const;
  WeaponColors GetWeaponColor(int level) const;
  LaserColors GetLaserColor(int level) const;
  // The asset at GetRarityIndex(level), or null (logged) when `rarities` is shorter.
  const RaritySO* GetRarityData(int level) const;
  // The level's relative place in its threshold band carried into the next band.
  int GetRarityMergeLevel(int level) const;

 protected:
  void OnInitialized() override {}

 private:
  const RaritySO* Find(Rarity rarity) const;
  Rarity RarityFromIndex(int index) const;
};

}  // namespace pg
