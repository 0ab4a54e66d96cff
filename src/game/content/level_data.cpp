/*
 * Answers questions about a level by walking its waves. IncludesBoss looks only at what the last
 * template lists, while HasValidBossSetup counts the bosses that each wave's enemy total really
 * produces.
 */
#include "game/content/level_data.h"

namespace pg {

int LevelDataSO::TotalEnemies() const {
  int total = 0;
  for (const WaveInstanceData& w : waves) total += w.totalEnemies;
  return total;
}

bool LevelDataSO::IncludesBoss() const {
  if (waves.empty() || !waves.back().archetype) return false;
  for (const EnemyGroupArchetype& group : waves.back().archetype->groups)
    for (const EnemyTypeWeight& entry : group.entries)
      if (entry.IsBoss()) return true;
  return false;
}

bool LevelDataSO::HasValidBossSetup(std::string& error) const {
  int lastWaveBosses = 0;
  int otherBosses = 0;
  for (size_t w = 0; w < waves.size(); ++w) {
    if (!waves[w].archetype) continue;
    for (const EnemyGroup& group : waves[w].archetype->Instantiate(waves[w].totalEnemies)) {
      int allocated = 0;
      for (size_t i = 0; i < group.entries.size(); ++i) {
        const int count = group.GetCountFor(group.entries[i], allocated, static_cast<int>(i));
        // Non-boss entries count too, since GetCountFor needs the number already handed out.
        allocated += count;
        if (!group.entries[i].IsBoss()) continue;
        (w + 1 == waves.size() ? lastWaveBosses : otherBosses) += count;
      }
    }
  }
  if (lastWaveBosses == 1 && otherBosses == 0) {
    error.clear();
    return true;
  }
  // A boss in an earlier wave takes precedence; zero or two bosses in the last wave give the
  // second message.
  error = otherBosses > 0 ? "Boss found outside last wave." : "Exactly one boss must be in the final wave.";
  return false;
}

}  // namespace pg
