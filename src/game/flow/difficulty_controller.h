#pragma once
// DifficultyController: the game's lasting dynamic difficulty. `difficulty` rises
// after every won battle by the amounts of the won level's tier and the win
// streak, and falls by `difficultyPerUpgrade` whenever a weapon upgrade is bought;
// a loss halves the streak. The waves scale their enemies by `difficulty`,
// `winStreak` and `baseDifficulty`; enemy damage follows `targetWallLevel`.
//
// Every change is saved at once as the Difficulty save section, and again on the
// save controller's force-save. `baseDifficulty` is not saved: it comes from the
// remote setting "baseDifficulty", which on the desktop is read once at set-up
// from remote-config.json in the data folder. Without that file the remote
// configuration is never ready, so the base stays at 1.
//
// Arithmetic saturates at the int range, so no saved value can overflow it.
#include <filesystem>
#include <vector>

#include "engine/event/event.h"
#include "game/core/mono_singleton.h"

namespace pg {

// A band of levels with its difficulty amounts. Levels are numbered as the player
// counts them: the first level is 1.
struct LevelTier {
  int minLevel = 1;
  int maxLevel = 1;                      // inclusive
  int upgradesNeeded = 1;                // divisor of the per-upgrade step; 0 or less gives a step of 1
  int baseDifficulty = 0;                // floor under the difficulty before a rise
  int baseDifficultyIncrease = 0;        // rise per win
  int baseWinStreakDifficultyBoost = 0;  // extra rise per streak point
  bool operator==(const LevelTier&) const = default;
};

class DifficultyController final : public MonoSingleton<DifficultyController> {
 public:
  static constexpr const char* kRemoteConfigFile = "remote-config.json";
  static constexpr const char* kBaseDifficultyKey = "baseDifficulty";
  static const std::vector<LevelTier>& DefaultTiers();

  // Scene values, read by the set-up.
  std::vector<LevelTier> tiers = DefaultTiers();  // scanned in order; must hold at least one
  std::filesystem::path dataFolder;               // empty: the game's data folder

  int difficulty = 0;  // may become negative
  int winStreak = 0;
  int difficultyPerUpgrade = 1;  // taken off `difficulty` per weapon upgrade bought
  int targetWallLevel = 0;       // wall level that enemy damage is computed for
  float baseDifficulty = 1;      // base multiplier of enemy combat power

  // `currentLevel`: the won level's 0-based index, before the game controller
  // advances it. Streak, target wall level, difficulty and step, then saved.
  void OnBattleWon(int currentLevel);
  // Halves the streak (halves to even) and saves.
  void OnBattleLost();
  void OnWeaponUpgradeBought();
  void SaveDifficulty();
  // The first tier holding the level at 0-based index `level` (level number
  // level + 1); when none does, the last tier, with an error.
  LevelTier CurrentTier(int level) const;

 protected:
  void OnInitialized() override;
  void OnDestroy() override;

 private:
  void LoadSavedState();
  void ReadRemoteBaseDifficulty();

  ScopedSubscription forceSave_;
};

}  // namespace pg
