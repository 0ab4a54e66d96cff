/*
 * Checks how rarities are stepped, coloured and derived from a stack index or a level. Two lists
 * drive the lookups: the rarity assets, filled by the fixture, and raritiesDistribution, the level
 * thresholds that each test sets for itself. A level is first turned into an index by the
 * thresholds, and that index then leads to a rarity or an asset. Because the lists can differ in
 * length, many cases sit just past an end and expect a fallback.
 */
#include "game/progression/rarity_controller.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "game/content/rarity_data.h"

namespace pg {
namespace {

using Rarity = RarityController::Rarity;

class RarityTest : public test::SceneFixture {
 protected:
  // Assets for Common, Uncommon, Rare, in that order, each with its own colours.
  RarityTest() {
    for (Rarity r : {Rarity::Common, Rarity::Uncommon, Rarity::Rare}) {
      RaritySO& asset = assets_.emplace_back();
      // The enum value divided by 10 marks the colours, so Uncommon shows 0.1 and Rare 0.2. The
      // channels in use tell the colour fields apart.
      const float k = static_cast<float>(r) / 10.0f;
      asset.rarity = r;
      asset.baseColor = {k, 0, 0, 1};
      asset.inlineColor = {0, k, 0, 1};
      asset.backColor = {0, 0, k, 1};
      asset.laserColorMuzzle = {k, k, 0, 1};
      asset.laserColorEnd = {0, k, k, 1};
      rarities.rarities.push_back(&asset);
    }
  }

  // The controller keeps pointers to these assets, and a deque does not move them as it grows.
  std::deque<RaritySO> assets_;
  RarityController& rarities = scene.CreateObject("rarities").AddComponent<RarityController>();
};

TEST_F(RarityTest, TheNextRarityStopsAtRelic) {
  EXPECT_EQ(RarityController::GetNextRarity(Rarity::Common), Rarity::Uncommon);
  EXPECT_EQ(RarityController::GetNextRarity(Rarity::Legendary), Rarity::Relic);
  EXPECT_EQ(RarityController::GetNextRarity(Rarity::Relic), Rarity::Relic);
}

TEST_F(RarityTest, ColoursComeFromTheAssetOfTheRarityAndAMissingOneIsMagentaWithAnError) {
  const auto weapon = rarities.GetWeaponColor(Rarity::Uncommon);
  EXPECT_EQ(weapon.inlineColor, (Color{0, 0.1f, 0, 1}));
  EXPECT_EQ(rarities.GetLaserColor(Rarity::Rare).end, (Color{0, 0.2f, 0.2f, 1}));

  ScopedLogCapture capture;
  const auto missing = rarities.GetWeaponColor(Rarity::Epic);
  EXPECT_EQ(missing, (RarityController::WeaponColors{Color::Magenta(), Color::Magenta(), Color::Magenta()}));
  EXPECT_EQ(rarities.GetLaserColor(Rarity::Relic),
            (RarityController::LaserColors{Color::Magenta(), Color::Magenta()}));
  // Each failed lookup logs once, not once per colour: two lookups, two entries.
  ASSERT_EQ(capture.sink().entries.size(), 2u);
  EXPECT_EQ(capture.sink().entries[0].channel, LogChannel::Error);
  EXPECT_TRUE(capture.sink().Contains("[RarityController] Error: Rarity could not be found"));
}

// A stack higher than the list has rarities must not read past its end.
TEST_F(RarityTest, TheStackLevelLookupIsBoundsCheckedWithAnErrorAndAFallback) {
  EXPECT_EQ(rarities.GetRarityByOrderIndex(0), Rarity::Common);
  EXPECT_EQ(rarities.GetRarityByOrderIndex(2), Rarity::Rare);
  struct Case {
    int index;
    Rarity fallback;
  };
  // With three assets, index 3 is the first one past the end. Too high falls back to the top
  // rarity, negative to the lowest.
  for (Case c : {Case{3, Rarity::Relic}, {1000, Rarity::Relic}, {-1, Rarity::Common}}) {
    SCOPED_TRACE(c.index);
    ScopedLogCapture capture;
    EXPECT_EQ(rarities.GetRarityByOrderIndex(c.index), c.fallback);
    ASSERT_EQ(capture.sink().entries.size(), 1u);
    EXPECT_EQ(capture.sink().entries[0].channel, LogChannel::Error);
  }
  // In an empty list even index 0 is past the end, so the answer is Relic and not Common.
  rarities.rarities.clear();
  ScopedLogCapture capture;
  EXPECT_EQ(rarities.GetRarityByOrderIndex(0), Rarity::Relic);
  EXPECT_EQ(capture.sink().entries.size(), 1u);
}

TEST_F(RarityTest, LevelLookupsWalkTheThresholdsAndCarryALevelIntoTheNextBand) {
  rarities.raritiesDistribution = {1, 5, 10, 20};
  struct Case {
    int level, index, merge;
  };
  // The merge level keeps the relative place in the band. Level 7 is 2/5 into the band from 5 to
  // 10, and 2/5 into the band from 10 to 20 is 14. Level 0 lies a quarter below the first band,
  // giving 5 - 1.25 = 3.75, rounded to 4. From the last bands the result stays at 20.
  const Case cases[] = {
      {0, 0, 4},  // below every band: measured in the first
      {3, 0, 8},  // 7.5 to the even 8
      {5, 1, 10}, {7, 1, 14}, {15, 2, 20}, {25, 3, 20}, {30, 3, 20},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(rarities.GetRarityIndex(c.level), c.index);
    EXPECT_EQ(rarities.GetRarityMergeLevel(c.level), c.merge);
  }
  // Level 1 is halfway from 0 to 2, and halfway from 2 to 7 is 4.5.
  rarities.raritiesDistribution = {0, 2, 7};
  EXPECT_EQ(rarities.GetRarityMergeLevel(1), 4);  // 4.5 to the even 4, not up to 5
  rarities.raritiesDistribution = {1, 5};
  EXPECT_EQ(rarities.GetRarityMergeLevel(3), 3);  // too short a table: unchanged
  // Without thresholds the index is 0 for a level as high as 50.
  rarities.raritiesDistribution.clear();
  EXPECT_EQ(rarities.GetRarityIndex(50), 0);
}

TEST_F(RarityTest, LevelLookupsBeyondTheAssetsFailSafely) {
  rarities.raritiesDistribution = {1, 5, 10, 20};
  EXPECT_EQ(rarities.GetRarityData(7), rarities.rarities[1]);
  EXPECT_EQ(rarities.GetRarity(7), Rarity::Uncommon);
  ScopedLogCapture capture;
  EXPECT_EQ(rarities.GetRarityData(25), nullptr);  // index 3, but only three assets
  EXPECT_TRUE(capture.sink().Contains("No rarity asset at index 3"));
  // GetRarity takes its answer from the index and needs no asset, so only an index beyond the enum
  // falls back.
  rarities.raritiesDistribution = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(rarities.GetRarity(8), Rarity::Relic);  // index 7 is no rarity
}

}  // namespace
}  // namespace pg
