#include "game/progression/upgrade_cost_controller.h"

#include <cmath>

#include "engine/log/log.h"
#include "game/core/rounding.h"

namespace pg {

// Each tier's n curve points sum to about its total T: with the base cost c on
// every point and the curve x^p scaled by e on top, the sum is n*c + e*S, so
// e = (T - n*c) / S, S being the sum of the curve over its points.
int UpgradeCostController::GetCardCostForLevel(int level) const {
  if (level < 1 || level > 89) {
    log::Warning("Level out of range for upgrade cost calculation.", this);
    return 0;
  }
  int tier = 0;
  while (tier < kTierCount && tierUpperBounds[tier] < level) ++tier;
  if (tier == kTierCount) tier = 0;
  const int start = tier == 0 ? 1 : tierUpperBounds[tier - 1] + 1;
  const int k = level - start;
  const int n = upgradesPerTier[tier];
  const float c = static_cast<float>(tierBaseCardCost[tier]);
  const float total = static_cast<float>(tierTotalCards[tier]);

  // A tier of fewer than two points has no curve: it costs its total.
  if (n < 2) return tierTotalCards[tier];
  float curveSum = 0;
  for (int j = 0; j < n; ++j)
    curveSum += std::pow(static_cast<float>(j) / static_cast<float>(n - 1), cardCostCurveExponent);
  if (!(curveSum > 0)) return tierTotalCards[tier];

  const float x = static_cast<float>(k) / static_cast<float>(n - 1);
  const float e = (total - static_cast<float>(n) * c) / curveSum;
  return RoundHalfToEven(e * std::pow(x, cardCostCurveExponent) + c);
}

int UpgradeCostController::GetGoldCostForLevel(int level) const {
  if (level <= 0 || level >= 90) {
    log::Warning("Level out of range for gold cost calculation.", this);
    return 0;
  }
  const double growth = std::pow(static_cast<double>(GoldGrowthFactor), level - 1);
  return RoundHalfToEven(static_cast<float>(GoldBaseCost * growth));
}

// Levels past 90 all cost 0; the loop stops at 90 so a huge level neither hangs
// nor floods the log (90 itself still warns once).
int UpgradeCostController::GetCumulativeCardCost(int level) const {
  int sum = 0;
  for (int l = 1; l < level && l <= 90; ++l) sum += GetCardCostForLevel(l);
  return sum;
}

int UpgradeCostController::GetCumulativeGoldCost(int level) const {
  int sum = 0;
  for (int l = 1; l < level && l <= 90; ++l) sum += GetGoldCostForLevel(l);
  return sum;
}

}  // namespace pg
