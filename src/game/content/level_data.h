#pragma once
// LevelDataSO: one level: the board layout, the enemy race and the waves in play
// order. Loaded levels have at least one wave and every wave has a template.
#include <string>
#include <vector>

#include "game/content/board_data.h"
#include "game/content/data_asset.h"
#include "game/content/wave_archetype.h"
#include "game/content/enemy_kinds.h"

namespace pg {

struct WaveInstanceData {
  const WaveArchetypeSO* archetype = nullptr;
  int totalEnemies = 1;  // also the enemy count the battle screens show
};

struct LevelDataSO final : DataAsset {
  const BoardDataSO* boardData = nullptr;
  pg::EnemyRace enemyRace = pg::EnemyRace::Humans;
  std::vector<WaveInstanceData> waves;  // the last one is the boss or horde wave

  const BoardDataSO* BoardData() const { return boardData; }
  pg::EnemyRace EnemyRace() const { return enemyRace; }
  const std::vector<WaveInstanceData>& Waves() const { return waves; }

  int TotalEnemies() const;
  // Whether any entry of the last wave's template is a boss, whatever its weight.
  bool IncludesBoss() const;
  // Authoring check: exactly one boss, in the last wave. On failure `error` says
  // why; on success it is empty.
  bool HasValidBossSetup(std::string& error) const;
};

}  // namespace pg
