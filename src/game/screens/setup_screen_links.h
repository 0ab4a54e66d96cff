#pragma once
// SetupScreenLinks: what the building-setup screens ask of the game above them
// (the board, the waves, the game controller). The screens sit below those
// layers, so the scene fills these calls; an empty call answers false, 0 or -1
// and does nothing.
#include <functional>

namespace pg {

struct SetupScreenLinks {
  std::function<bool()> boardHasActiveWeapon;  // some weapon on the board is fed
  std::function<int()> levelIndex;             // the game controller's current level, 0-based
  std::function<int()> waveIndex;              // the last wave started, -1 before the first
  std::function<int()> waveCount;              // waves of the current level
  std::function<bool()> levelIncludesBoss;     // the current level's last wave has a boss
  std::function<void()> startWave;
  std::function<void()> resetBattle;
  std::function<void(bool)> blockPlayerInput;  // counted: true blocks once more, false lifts one
  // Calls the listener after every landing or lift of a building on the board.
  std::function<void(std::function<void()>)> subscribeBoardChanges;

  bool BoardHasActiveWeapon() const { return boardHasActiveWeapon && boardHasActiveWeapon(); }
  int LevelIndex() const { return levelIndex ? levelIndex() : 0; }
  int WaveIndex() const { return waveIndex ? waveIndex() : -1; }
  int WaveCount() const { return waveCount ? waveCount() : 0; }
  bool LevelIncludesBoss() const { return levelIncludesBoss && levelIncludesBoss(); }
  void StartWave() const {
    if (startWave) startWave();
  }
  void ResetBattle() const {
    if (resetBattle) resetBattle();
  }
  void BlockPlayerInput(bool block) const {
    if (blockPlayerInput) blockPlayerInput(block);
  }
};

}  // namespace pg
