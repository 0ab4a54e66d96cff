#pragma once
// BuildingDataSO and its two kinds: the price of a pipe, and everything a weapon's
// card and shooter read about the weapon.
#include <string>

#include "engine/math/gradient.h"
#include "game/content/data_asset.h"
#include "game/content/target_selection_type.h"

namespace pg {

struct BuildingDataSO : DataAsset {
  virtual ~BuildingDataSO() = default;
  int cost = 0;  // coins; refunded at 40 % when sold
};

struct PipeDataSO final : BuildingDataSO {};

struct WeaponDataSO final : BuildingDataSO {
  std::string id;           // the card id; equals the weapon template's Building ID
  std::string description;  // shown on the weapon card popup
  int startingLevel = 0;    // card level on the very first run; 0 = locked
  int damage = 0;
  int damagePerLevel = 0;
  float attackSpeed = 1;                        // full charges per second with one feeding piston
  float attackRange = 100;                      // a squared distance: 100 reaches 10 units
  int multiWeaponPipeAttackSpeedIncrease = 50;  // percent per piston beyond the first
  std::string icon;                             // sprite name
  Gradient backgroundColor;
  int unlockAtLevel = 0;  // level index at whose menu entry the card unlocks
  TargetSelectionType targetType = TargetSelectionType::CLOSEST;  // shown on the card only

  int GetDamage(int level) const { return damage + level * damagePerLevel; }
  // Charges per second with that many feeding pistons; the percentage divides as
  // a float, so 25 % per piston is 1.25x with two pistons, not 1x.
  float GetAttackSpeed(int pistons) const;
};

}  // namespace pg
