#pragma once
// GameBattleStage: the game scene's BattleStage, on the game controller's object:
// the flow's calls reach the real wave controller, wall, board, shop, drag input,
// shooters and projectile pool. A controller missing from the scene is skipped.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/flow/battle_stage.h"

namespace pg {

class AnimateAndDestroy;

class GameBattleStage final : public ComponentOf<GameBattleStage>, public BattleStage {
 public:
  // Scene value: the shrink of the board's cells and buildings; without it they go at once.
  Ref<AnimateAndDestroy> boardAndBuildings;

  void SetupWaves(const LevelDataSO& level) override;
  int WaveIndex() const override;
  void ResetWaveIndex() override;
  void StartSpawning() override;
  void ClearEnemies() override;
  void SetBoardCenter(Vec2 center) override;
  void BuildBoard(const BoardDataSO& layout) override;
  void RegisterBoardWeapons() override;
  void ClearShooters() override;
  void SetDragDisabled(bool disabled) override;
  void ClearAwayBoard(std::function<void()> done) override;
  void OfferThreeBuildings() override;
  void ClearStoreSpots() override;
  void ForceClearSpotOnly() override;
  void ShopGameOver() override;
  void ResetReRollCost() override;
  void InitWall() override;
  void SetWallHP() override;
  bool WallDestroyed() const override;
  void AnimateWall() override;
  void ResetWallHealth() override;
  void ReturnProjectilesBelow(GameObject& holder) override;

 protected:
  // Registers with the game controller beside it.
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace pg
