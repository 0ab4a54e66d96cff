/*
 * Folds a level index of any size into an entry of the level list, then makes sure that entry can
 * be played. ListIndexFor does the arithmetic alone; GetLevel adds the reports and the fallback to
 * entry 0.
 */
#include "game/flow/level_controller.h"

#include <string>

#include "engine/log/log.h"
#include "game/flow/game_controller.h"

namespace pg {
namespace {

bool Playable(const LevelDataSO* level) { return level && level->BoardData(); }

}  // namespace

int LevelController::ListIndexFor(int levelIndex, int levelCount) {
  if (levelCount <= 0) return -1;
  if (levelIndex <= 0) return 0;
  if (levelIndex < levelCount) return levelIndex;
  // Too short a list has nothing to cycle through; at exactly kRepeatFrom levels the modulus below
  // would be zero.
  if (levelCount <= kRepeatFrom) return levelCount - 1;
  // With 8 levels the cycle is entries 5 to 7: index 8 gives 5 + 3 % 3 = 5, and index 10 gives 5 +
  // 5 % 3 = 7.
  return kRepeatFrom + (levelIndex - kRepeatFrom) % (levelCount - kRepeatFrom);
}

const LevelDataSO* LevelController::GetCurrentLevel() const {
  const GameController* game = GameController::Instance();
  if (!game) TovLog::LogError("GameController is missing; choosing the first level", this);
  return GetLevel(game ? game->currentLevelIndex : 0);
}

const LevelDataSO* LevelController::GetLevel(int levelIndex) const {
  const int count = static_cast<int>(levels.size());
  const int entry = ListIndexFor(levelIndex, count);
  if (entry < 0) {
    TovLog::LogError("No levels!! The level list is empty", this);
    return nullptr;
  }
  if (levelIndex < 0)
    TovLog::LogError("Level index " + std::to_string(levelIndex) + " is negative; choosing the first level",
                     this);
  if (levelIndex >= count && count > kRepeatFrom) log::Info("LEVEL IND" + std::to_string(entry), this);
  if (Playable(levels[entry])) return levels[entry];
  // Entry 0 has just failed the same test if it was the one chosen, so it is not tried twice.
  if (entry != 0 && Playable(levels[0])) {
    TovLog::LogError("No levels!! Level list entry " + std::to_string(entry) +
                         " has no board layout; playing the first level",
                     this);
    return levels[0];
  }
  TovLog::LogError("No levels!! Level list entry " + std::to_string(entry) + " has no board layout", this);
  return nullptr;
}

}  // namespace pg
