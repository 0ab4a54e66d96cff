/*
 * Splits a wave's enemy count into groups, and a group's count into enemy types, both through
 * SplitPart. Parts are taken in order, each call being given the sum already handed out, so that
 * the last part can take the rest.
 */
#include "game/content/wave_archetype.h"

#include <algorithm>

#include "engine/content/enum_names.h"
#include "game/core/rounding.h"

namespace pg {

int SplitPart(float share, int total, int allocated, bool isLast) {
  const int left = std::max(0, total - allocated);
  // The last part ignores its share and absorbs the rounding: three equal weights over 10 give 3,
  // 3 and then 4 here.
  if (isLast) return left;
  // The cap matters when earlier parts rounded up: with weights 1, 1, 1, 0.1 over
  // 5 the shares round to 2, 2, 2 and the rest would be -1; capping gives 2, 2, 1, 0.
  return std::clamp(RoundHalfToEven(share), 0, left);
}

bool EnemyTypeWeight::IsBoss() const { return EnumName(enemyType).find("Boss") != std::string_view::npos; }

int EnemyGroup::GetCountFor(const EnemyTypeWeight& e, int alreadyAllocated, int index) const {
  const bool last = index >= static_cast<int>(entries.size()) - 1;
  // Weights count as fractions of the total: two entries of weight 1 over 10 enemies give 10 and
  // 0, not 5 and 5.
  return SplitPart(e.weight * static_cast<float>(totalCount), totalCount, alreadyAllocated, last);
}

std::vector<EnemyGroup> WaveArchetypeSO::Instantiate(int totalEnemies) const {
  float weights = 0;
  for (const EnemyGroupArchetype& g : groups) weights += g.weight;
  // The negated test also catches a NaN sum. With all weights zero each share is 0, so the last
  // group gets the whole wave.
  if (!(weights > 0)) weights = 1;

  std::vector<EnemyGroup> result;
  result.reserve(groups.size());
  int allocated = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    const EnemyGroupArchetype& g = groups[i];
    const float share = g.weight / weights * static_cast<float>(totalEnemies);
    const int count = SplitPart(share, totalEnemies, allocated, i + 1 == groups.size());
    allocated += count;
    EnemyGroup group;
    group.totalCount = count;
    group.delayBeforeGroup = g.delayBeforeGroup;
    group.delayBetweenEnemies = g.delayBetweenEnemies;
    group.numOfEnemiesSpawnAtTheSameTime = g.numOfEnemiesSpawnAtTheSameTime;
    group.entries = g.entries;  // copies: run-time groups never share entries with the asset
    result.push_back(std::move(group));
  }
  return result;
}

}  // namespace pg
