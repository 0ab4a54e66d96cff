/*
 * Turns battle results and weapon purchases into the numbers that scale the enemies. Set-up
 * restores the saved values first and then reads the base multiplier from the configuration file.
 * After that a win, a loss or a purchase changes the fields and ends in SaveDifficulty, which
 * writes the four saved values together.
 */
#include "game/flow/difficulty_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/remote_config.h"
#include "game/core/rounding.h"
#include "game/flow/base_difficulty.h"
#include "game/flow/game_controller.h"
#include "game/save/saved_data_controller.h"

namespace pg {
namespace {

// Callers widen an operand to 64 bits before they add, because a sum that had already overflowed
// as int could not be repaired here. 2147483647 + 1 arrives whole and comes back as 2147483647.
int Saturated(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

const std::vector<LevelTier>& DifficultyController::DefaultTiers() {
  static const std::vector<LevelTier> defaults{
      {1, 5, 2, 0, 1, 1},
      {6, 12, 3, 0, 2, 1},
      {13, 20, 4, 0, 3, 2},
      {21, 9999, 5, 0, 4, 2},
  };
  return defaults;
}

void DifficultyController::OnInitialized() {
  if (tiers.empty()) {
    TovLog::LogError("No level tiers are configured; using the default tiers", this);
    tiers = DefaultTiers();
  }
  LoadSavedState();
  ReadRemoteBaseDifficulty();
}

void DifficultyController::OnDestroy() { forceSave_.Reset(); }

void DifficultyController::LoadSavedState() {
  SavedDataController* saves = SavedDataController::Instance();
  if (!saves) {
    TovLog::LogError(
        "SavedDataController is missing; the difficulty starts from its defaults and is not saved", this);
    return;
  }
  Event<>* forceSave = nullptr;
  const SavedDataController::Difficulty saved = saves->LoadDifficulty(forceSave);
  forceSave_ = ScopedSubscription(*forceSave, [this] { SaveDifficulty(); });
  difficulty = saved.difficulty;
  winStreak = saved.winStreak;
  difficultyPerUpgrade = saved.difficultyPerUpgrade;
  targetWallLevel = saved.targetWallLevel;
}

// The desktop's remote configuration is a local file, read once: when it is
// absent the configuration never becomes ready and no update will come.
void DifficultyController::ReadRemoteBaseDifficulty() {
  const std::filesystem::path folder =
      dataFolder.empty() ? platform::DataFolder(kGameDataFolderName) : dataFolder;
  const RemoteConfig config = RemoteConfig::Read(folder / kRemoteConfigFile);
  // Set ahead of the checks, so that each early return below leaves a usable multiplier.
  baseDifficulty = kFallbackBaseDifficulty;
  if (!config.problem().empty())
    TovLog::LogError(config.problem() + "; the base difficulty stays at 1", this);
  if (!config.ready()) return;

  const BaseDifficultyReading reading = ReadBaseDifficulty(config.GetString(kBaseDifficultyKey));
  baseDifficulty = reading.value;
  if (reading.problem.empty()) return;
  const std::string message = fmt::format("{}: {} {}; the base difficulty is {}", kRemoteConfigFile,
                                          kBaseDifficultyKey, reading.problem, reading.value);
  // A value that is present but has a problem is logged as an error, an absent one only as a
  // warning.
  if (config.GetString(kBaseDifficultyKey))
    TovLog::LogError(message, this);
  else
    TovLog::LogWarning(message, this);
}

// Widening before the + 1 keeps the largest index from overflowing. With the default tiers, index
// 5 is level 6 and falls in the second tier, while index -1 is level 0, matches none and gets the
// last tier.
LevelTier DifficultyController::CurrentTier(int level) const {
  const std::vector<LevelTier>& table = tiers.empty() ? DefaultTiers() : tiers;
  const int64_t number = int64_t{level} + 1;
  for (const LevelTier& tier : table)
    if (tier.minLevel <= number && number <= tier.maxLevel) return tier;
  log::Error(fmt::format("No tier configured for level {} (index {})", number, level), this);
  return table.back();
}

void DifficultyController::OnBattleWon(int currentLevel) {
  const LevelTier tier = CurrentTier(currentLevel);
  // Wins at indexes 0 and 1 add nothing to the streak. It is raised before the difficulty is
  // computed, so a win counts towards its own boost.
  if (currentLevel > 1) winStreak = Saturated(int64_t{winStreak} + 1);

  int wallLevel = 0;
  if (GameController* game = GameController::Instance())
    wallLevel = game->currentWallLevel;
  else
    TovLog::LogError("GameController is missing; the target wall level counts from wall level 0", this);
  targetWallLevel = Saturated(int64_t{wallLevel} + 2);

  // Winning index 6 (level 7, second default tier) with difficulty 10 and the streak just raised
  // to 3 gives max(0, 10) + 2 + 1 * 3 = 15. The step is then 15 / 3 = 5, so three upgrades take
  // the whole amount off again.
  difficulty = Saturated(std::max<int64_t>(tier.baseDifficulty, difficulty) + tier.baseDifficultyIncrease +
                         int64_t{tier.baseWinStreakDifficultyBoost} * winStreak);
  // A divisor of 0 or less would leave no step at all; the smallest step is 1.
  const int64_t step = tier.upgradesNeeded > 0 ? std::llabs(int64_t{difficulty}) / tier.upgradesNeeded : 0;
  difficultyPerUpgrade = Saturated(std::max<int64_t>(1, step));
  SaveDifficulty();
}

void DifficultyController::OnBattleLost() {
  // A streak of 3 becomes 1.5 and rounds to 2, 5 becomes 2.5 and also rounds to 2, and 1 drops to
  // 0.
  winStreak = RoundHalfToEven(static_cast<float>(winStreak) * 0.5f);
  SaveDifficulty();
}

void DifficultyController::OnWeaponUpgradeBought() {
  // There is no floor here: repeated purchases can go below zero, and the next win starts again
  // from at least its tier's base.
  difficulty = Saturated(int64_t{difficulty} - difficultyPerUpgrade);
  SaveDifficulty();
}

void DifficultyController::SaveDifficulty() {
  if (SavedDataController* saves = SavedDataController::Instance())
    saves->SaveDifficulty(difficulty, winStreak, difficultyPerUpgrade, targetWallLevel);
}

}  // namespace pg
