#pragma once
// UpgradeCostController: card-upgrade cost tables for levels 1 to 89 - a card-piece
// cost on a power curve inside each 15-level tier, and a gold cost growing 5 % a
// level. A cost service only: the requirements the game uses are the card
// controller's. Out-of-range levels warn and cost 0.
#include <array>

#include "game/core/mono_singleton.h"

namespace pg {

class UpgradeCostController final : public MonoSingleton<UpgradeCostController> {
 public:
  static constexpr int kTierCount = 6;
  static constexpr double GoldBaseCost = 20.0;
  static constexpr float GoldGrowthFactor = 1.05f;

  std::array<int, kTierCount> tierUpperBounds{15, 30, 45, 60, 75, 90};
  std::array<int, kTierCount> tierTotalCards{200, 400, 600, 800, 1000, 1200};
  std::array<int, kTierCount> tierBaseCardCost{2, 3, 4, 5, 6, 7};
  std::array<int, kTierCount> upgradesPerTier{14, 15, 15, 15, 15, 15};
  float cardCostCurveExponent = 1.3f;

  int GetCardCostForLevel(int level) const;
  int GetGoldCostForLevel(int level) const;
  // Sums of the costs of levels 1 .. level - 1.
  int GetCumulativeCardCost(int level) const;
  int GetCumulativeGoldCost(int level) const;

 protected:
  void OnInitialized() override {}
};

}  // namespace pg
