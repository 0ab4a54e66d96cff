/*
 * Keeps just enough state to answer the flow's queries and turns most requests into a name in a
 * list. Starting to spawn moves the wave index up, and a reset or a new level takes it back; a
 * clear-away finishes only when the stored completion is run. Take hands over the list and leaves
 * it empty, so each look covers one step.
 */
#pragma once
// RecordingBattleStage: a BattleStage that writes down what the flow asks of the
// battle, in order, and plays a wave index and a wall the test sets.
#include <functional>
#include <string>
#include <vector>

#include "game/content/level_data.h"
#include "game/flow/battle_stage.h"

namespace pg::testing {

class RecordingBattleStage final : public BattleStage {
 public:
  std::vector<std::string> calls;
  // -1 means no wave yet; the first StartSpawning makes it 0.
  int waveIndex = -1;
  bool wallDown = false;
  // Borrowed from the latest SetupWaves, so the level must outlive any use of it.
  const LevelDataSO* wavesOf = nullptr;
  Vec2 boardCenter{0, 0};
  std::function<void()> pendingClearAway;  // the clear-away's completion, run by the test

  void SetupWaves(const LevelDataSO& level) override {
    wavesOf = &level;
    waveIndex = -1;
    calls.push_back("SetupWaves " + level.name);
  }
  int WaveIndex() const override { return waveIndex; }
  void ResetWaveIndex() override {
    waveIndex = -1;
    calls.push_back("ResetWaveIndex");
  }
  void StartSpawning() override {
    ++waveIndex;
    calls.push_back("StartSpawning");
  }
  void ClearEnemies() override { calls.push_back("ClearEnemies"); }
  // Kept as a value without an entry in the list, so expected call lists do not mention it.
  void SetBoardCenter(Vec2 center) override { boardCenter = center; }
  void BuildBoard(const BoardDataSO&) override { calls.push_back("BuildBoard"); }
  void RegisterBoardWeapons() override { calls.push_back("RegisterBoardWeapons"); }
  void ClearShooters() override { calls.push_back("ClearShooters"); }
  // Two names for one request, so a test sees which way dragging was switched.
  void SetDragDisabled(bool disabled) override { calls.push_back(disabled ? "DisableDrag" : "EnableDrag"); }
  void ClearAwayBoard(std::function<void()> done) override {
    calls.push_back("ClearAwayBoard");
    // Held and not run, so a test can look at the moment before the board is gone; another
    // clear-away replaces it.
    pendingClearAway = std::move(done);
  }
  void OfferThreeBuildings() override { calls.push_back("OfferThreeBuildings"); }
  void ClearStoreSpots() override { calls.push_back("ClearStoreSpots"); }
  void ForceClearSpotOnly() override { calls.push_back("ForceClearSpotOnly"); }
  void ShopGameOver() override { calls.push_back("ShopGameOver"); }
  void ResetReRollCost() override { calls.push_back("ResetReRollCost"); }
  void InitWall() override { calls.push_back("InitWall"); }
  void SetWallHP() override { calls.push_back("SetWallHP"); }
  bool WallDestroyed() const override { return wallDown; }
  void AnimateWall() override { calls.push_back("AnimateWall"); }
  // Puts the wall back up, unlike SetWallHP, which leaves wallDown as it is.
  void ResetWallHealth() override {
    wallDown = false;
    calls.push_back("ResetWallHealth");
  }
  void ReturnProjectilesBelow(GameObject&) override { calls.push_back("ReturnProjectilesBelow"); }

  // The calls since the last look.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

}  // namespace pg::testing
