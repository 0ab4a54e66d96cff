// Splitting a wave into groups and a group into enemy kinds.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/random/random.h"
#include "game/content/wave_archetype.h"

namespace pg {
namespace {

// The entries are the same throughout, so only the group weights shape the result.
WaveArchetypeSO Archetype(const std::vector<float>& weights) {
  WaveArchetypeSO a;
  for (float w : weights) {
    EnemyGroupArchetype g;
    g.weight = w;
    g.entries.push_back({EnemyType::Melee, 1});
    a.groups.push_back(g);
  }
  return a;
}

std::vector<int> GroupCounts(const WaveArchetypeSO& a, int total) {
  std::vector<int> counts;
  for (const EnemyGroup& g : a.Instantiate(total)) counts.push_back(g.totalCount);
  return counts;
}

// GetCountFor needs to know what earlier entries took and, by index, whether this is the last one,
// so the entries must be asked in order with a running sum.
std::vector<int> EntryCounts(const std::vector<float>& weights, int total) {
  EnemyGroup group;
  group.totalCount = total;
  for (float w : weights) group.entries.push_back({EnemyType::Melee, w});
  std::vector<int> counts;
  int allocated = 0;
  for (size_t i = 0; i < group.entries.size(); ++i) {
    counts.push_back(group.GetCountFor(group.entries[i], allocated, static_cast<int>(i)));
    allocated += counts.back();
  }
  return counts;
}

struct SplitCase {
  const char* what;
  std::vector<float> weights;
  int total;
  std::vector<int> expected;
};

TEST(WaveSplitTest, GroupsGetRoundedSharesAndTheLastTheRest) {
  // Halves go to the even number, as 2.5 -> 2 and 3.5 -> 4 show. In "no negative rest" each share
  // of weight 1 is 5 / 3.1 = 1.61 -> 2; two of them take 4, the third is capped to the 1 left and
  // the last gets 0.
  const SplitCase cases[] = {
      {"thirds", {1, 1, 1}, 10, {3, 3, 4}},
      {"2.5 rounds to 2", {1, 1}, 5, {2, 3}},
      {"3.5 rounds to 4", {1, 1}, 7, {4, 3}},
      {"0.5 rounds to 0", {1, 3}, 2, {0, 2}},
      {"1.5 rounds to 2", {3, 1}, 2, {2, 0}},
      // The earlier shares round up past the total: capped instead of a last part of -1.
      {"no negative rest", {1, 1, 1, 0.1f}, 5, {2, 2, 1, 0}},
      {"all weights zero", {0, 0, 0}, 6, {0, 0, 6}},
      {"one group", {0.3f}, 9, {9}},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(GroupCounts(Archetype(c.weights), c.total), c.expected) << c.what;
  EXPECT_TRUE(Archetype({}).Instantiate(5).empty());
}

TEST(WaveSplitTest, EntriesGetRoundedSharesOfTheGroupAndTheLastTheRest) {
  // Entry weights are used as they are, not divided by their sum: 0.7 x 4 = 2.8 -> 3, then 1 is
  // left for the second entry and none for the third. Divided by 2.1, the first would get only 1.
  const SplitCase cases[] = {
      {"1.5 rounds to 2", {0.5f, 0.5f}, 3, {2, 1}},
      {"2.5 rounds to 2", {0.5f, 0.5f}, 5, {2, 3}},
      {"single entry takes all", {0.25f}, 7, {7}},
      {"overweight entries capped", {0.7f, 0.7f, 0.7f}, 4, {3, 1, 0}},
      {"empty group", {0.5f, 0.5f}, 0, {0, 0}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(EntryCounts(c.weights, c.total), c.expected) << c.what;
}

TEST(WaveSplitTest, PartsNeverGoNegativeAndAlwaysAddUpToTheWhole) {
  // The fixed seed repeats the same 2000 rounds in each run, so a failure can be reproduced.
  Random random(7);
  for (int round = 0; round < 2000; ++round) {
    // The upper bound of the int Range is exclusive, so there are 1 to 5 weights. None at all
    // would give no groups, and the sum could not match the total.
    std::vector<float> weights(static_cast<size_t>(random.Range(1, 6)));
    for (float& w : weights) w = random.Range(0.0f, 2.0f);
    const int total = random.Range(0, 60);
    for (const std::vector<int>& counts :
         {GroupCounts(Archetype(weights), total), EntryCounts(weights, total)}) {
      EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), total);
      for (int n : counts) EXPECT_GE(n, 0);
    }
  }
}

TEST(WaveSplitTest, RunTimeGroupsCopyTheTemplatesTiming) {
  WaveArchetypeSO a;
  a.groups.push_back({2, 1.5f, 0.4f, 3, {{EnemyType::Ranged, 0.5f}, {EnemyType::BossMelee, 0.5f}}});
  std::vector<EnemyGroup> groups = a.Instantiate(4);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].TotalEnemies(), 4);
  EXPECT_FLOAT_EQ(groups[0].delayBeforeGroup, 1.5f);
  EXPECT_FLOAT_EQ(groups[0].delayBetweenEnemies, 0.4f);
  EXPECT_EQ(groups[0].numOfEnemiesSpawnAtTheSameTime, 3);
  EXPECT_TRUE(groups[0].entries[1].IsBoss());
  EXPECT_FALSE(groups[0].entries[0].IsBoss());
}

}  // namespace
}  // namespace pg
