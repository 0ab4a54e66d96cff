#pragma once
// A reusable wave template (WaveArchetypeSO) of weighted groups, and the run-time
// groups it makes for one wave. Splitting a whole count into parts rounds every
// part but the last half to even from a single-precision product, caps it by what
// is left of the whole, and gives the last part the rest: the parts always add up
// to the whole and none is negative.
#include <vector>

#include "game/content/data_asset.h"
#include "game/content/enemy_kinds.h"

namespace pg {

struct EnemyTypeWeight {
  EnemyType enemyType = EnemyType::Melee;
  float weight = 1;  // share of the group's total; the entries' weights are not normalised

  // True when the type's name contains "Boss".
  bool IsBoss() const;
};

struct EnemyGroupArchetype {
  float weight = 1;  // share of the wave, relative to the other groups
  float delayBeforeGroup = 0;
  float delayBetweenEnemies = 0.2f;
  int numOfEnemiesSpawnAtTheSameTime = 1;
  std::vector<EnemyTypeWeight> entries;
};

// Made fresh by WaveArchetypeSO::Instantiate and owned by the caller.
struct EnemyGroup {
  int totalCount = 1;
  float delayBeforeGroup = 0;
  float delayBetweenEnemies = 0.2f;
  int numOfEnemiesSpawnAtTheSameTime = 1;
  std::vector<EnemyTypeWeight> entries;

  int TotalEnemies() const { return totalCount; }
  // How many enemies of entry `e`, at position `index` of `entries`, the group
  // spawns; `alreadyAllocated` is the sum returned for the entries before it.
  int GetCountFor(const EnemyTypeWeight& e, int alreadyAllocated, int index) const;
};

struct WaveArchetypeSO final : DataAsset {
  std::vector<EnemyGroupArchetype> groups;

  const std::vector<EnemyGroupArchetype>& Groups() const { return groups; }
  // One group per template group, in order, splitting `totalEnemies` between them.
  std::vector<EnemyGroup> Instantiate(int totalEnemies) const;
};

// One part of a split: nearest(share) capped to [0, total - allocated], or the
// rest when `isLast`.
int SplitPart(float share, int total, int allocated, bool isLast);

}  // namespace pg
