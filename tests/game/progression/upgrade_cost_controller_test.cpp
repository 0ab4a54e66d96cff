#include "game/progression/upgrade_cost_controller.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/log/log.h"

namespace pg {
namespace {

class UpgradeCostTest : public test::SceneFixture {
 protected:
  UpgradeCostController& costs = scene.CreateObject("costs").AddComponent<UpgradeCostController>();
};

TEST_F(UpgradeCostTest, GoldGrowsFivePercentALevelAndSumsTheLevelsBelow) {
  struct Case {
    int level, gold;
  };
  for (Case c : {Case{1, 20}, {2, 21}, {3, 22}, {11, 33}, {89, 1464}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(costs.GetGoldCostForLevel(c.level), c.gold);
  }
  EXPECT_EQ(costs.GetCumulativeGoldCost(1), 0);
  EXPECT_EQ(costs.GetCumulativeGoldCost(3), 41);
}

// Each tier's curve points must add up to about the tier's total; the reading of
// the scale factor that drops the curve position from it (e = (T - n*c) / S) is
// the one that does. Level 3 pins it: 4 here, 5 under the other reading.
TEST_F(UpgradeCostTest, CardCostsStartAtTheTierBaseAndEachTierAddsUpToItsTotal) {
  EXPECT_EQ(costs.GetCardCostForLevel(1), 2);
  EXPECT_EQ(costs.GetCardCostForLevel(3), 4);
  EXPECT_EQ(costs.GetCardCostForLevel(16), 3);
  EXPECT_EQ(costs.GetCardCostForLevel(31), 4);
  // The last tier's top point is level 90, outside the table, so it is left out.
  for (int tier = 0; tier < UpgradeCostController::kTierCount - 1; ++tier) {
    SCOPED_TRACE(tier);
    const int first = tier == 0 ? 1 : costs.tierUpperBounds[tier - 1] + 1;
    const int points = costs.upgradesPerTier[tier];
    int sum = 0;
    for (int level = first; level < first + points; ++level) sum += costs.GetCardCostForLevel(level);
    EXPECT_NEAR(sum, costs.tierTotalCards[tier], points / 2.0);
  }
  EXPECT_EQ(costs.GetCumulativeCardCost(3), 2 + 3);
}

TEST_F(UpgradeCostTest, LevelsOutsideTheTablesWarnAndCostNothing) {
  struct Case {
    int level;
    bool gold;
    const char* warning;
  };
  const Case cases[] = {{0, false, "Level out of range for upgrade cost calculation."},
                        {90, false, "Level out of range for upgrade cost calculation."},
                        {0, true, "Level out of range for gold cost calculation."},
                        {90, true, "Level out of range for gold cost calculation."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << (c.gold ? " gold" : " cards"));
    ScopedLogCapture capture;
    EXPECT_EQ(c.gold ? costs.GetGoldCostForLevel(c.level) : costs.GetCardCostForLevel(c.level), 0);
    ASSERT_EQ(capture.sink().entries.size(), 1u);
    EXPECT_EQ(capture.sink().entries[0].channel, LogChannel::Warning);
    EXPECT_TRUE(capture.sink().Contains(c.warning));
  }
  ScopedLogCapture capture;  // a huge level neither hangs nor floods the log
  EXPECT_EQ(costs.GetCumulativeGoldCost(2000000000), costs.GetCumulativeGoldCost(90));
  EXPECT_LE(capture.sink().entries.size(), 2u);
}

}  // namespace
}  // namespace pg
