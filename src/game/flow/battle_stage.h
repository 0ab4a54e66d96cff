#pragma once
// BattleStage: what the game flow does to the battle's parts (waves, wall, board,
// shop, drag input and shooters). Those parts sit above the flow, so the game
// scene provides this and hands it to the game controller; without one (a scene
// holding only the flow) the flow still runs and leaves the battle alone.
#include <functional>

#include "engine/math/vec.h"

namespace pg {

class GameObject;
struct BoardDataSO;
struct LevelDataSO;

class BattleStage {
 public:
  // Waves.
  virtual void SetupWaves(const LevelDataSO& level) = 0;
  virtual int WaveIndex() const = 0;  // the wave being or last played; -1 before the first
  virtual void ResetWaveIndex() = 0;
  virtual void StartSpawning() = 0;
  virtual void ClearEnemies() = 0;
  // Board, shooters and drag input.
  // Where the next boards are centred (world units); kept until set again.
  virtual void SetBoardCenter(Vec2 center) = 0;
  virtual void BuildBoard(const BoardDataSO& layout) = 0;
  virtual void RegisterBoardWeapons() = 0;  // the weapons on weapon cells join the shooters
  virtual void ClearShooters() = 0;
  virtual void SetDragDisabled(bool disabled) = 0;
  // Clears the board and its buildings away, then calls `done` (at once when
  // there is nothing to animate).
  virtual void ClearAwayBoard(std::function<void()> done) = 0;
  // Shop.
  virtual void OfferThreeBuildings() = 0;
  virtual void ClearStoreSpots() = 0;
  virtual void ForceClearSpotOnly() = 0;
  virtual void ShopGameOver() = 0;
  virtual void ResetReRollCost() = 0;
  // Wall.
  virtual void InitWall() = 0;
  virtual void SetWallHP() = 0;
  virtual bool WallDestroyed() const = 0;  // hit points at 0 or below
  virtual void AnimateWall() = 0;
  virtual void ResetWallHealth() = 0;
  // Hands the shots sitting below `holder` back to their pool.
  virtual void ReturnProjectilesBelow(GameObject& holder) = 0;

 protected:
  ~BattleStage() = default;
};

}  // namespace pg
