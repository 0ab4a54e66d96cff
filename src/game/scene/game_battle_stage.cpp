/*
 * Passes the game flow's calls on to the battle's controllers. Apart from the GameController
 * beside it, each controller is looked up through Instance() at the moment of the call and not
 * kept, so one that comes or goes between calls does no harm. OnEnable hands the stage to the
 * GameController on the same object, and OnDestroy takes it back. ClearAwayBoard is the one call
 * that ends later: it empties the records at once, has the objects destroyed, and then reports
 * through `done`.
 */
#include "game/scene/game_battle_stage.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/tween/tween.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/content/level_data.h"
#include "game/effects/animate_and_destroy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/weapons/projectile.h"
#include "game/weapons/shooter_controller.h"

namespace pg {
namespace {

// Every child of `parent`, destroyed at the end of the frame.
void DestroyChildren(GameObject* parent) {
  if (!parent) return;
  // Gather the children first, so that destroying them cannot disturb the list being walked.
  std::vector<GameObject*> children;
  for (Transform* child : parent->transform().children()) children.push_back(&child->gameObject());
  for (GameObject* child : children) parent->scene()->Destroy(*child);
}

}  // namespace

void GameBattleStage::OnEnable() {
  if (GameController* game = GetComponent<GameController>()) game->SetBattleStage(this);
}

void GameBattleStage::OnDestroy() {
  GameController* game = GetComponent<GameController>();
  // Withdraw only if this stage is still the registered one; a stage that has since taken its
  // place stays registered.
  if (game && game->battleStage() == this) game->SetBattleStage(nullptr);
}

void GameBattleStage::SetupWaves(const LevelDataSO& level) {
  if (EnemyWaveController* waves = EnemyWaveController::Instance()) waves->Setup(&level);
}

int GameBattleStage::WaveIndex() const {
  const EnemyWaveController* waves = EnemyWaveController::Instance();
  // Without a wave controller the answer is -1, which cannot be mistaken for a first wave at index
  // 0.
  return waves ? waves->waveIndex : -1;
}

void GameBattleStage::ResetWaveIndex() {
  if (EnemyWaveController* waves = EnemyWaveController::Instance()) waves->ResetWaveIndex();
}

void GameBattleStage::StartSpawning() {
  if (EnemyWaveController* waves = EnemyWaveController::Instance()) waves->StartSpawning();
}

void GameBattleStage::ClearEnemies() {
  if (EnemyWaveController* waves = EnemyWaveController::Instance()) waves->ClearEnemies();
}

void GameBattleStage::BuildBoard(const BoardDataSO& layout) {
  if (BoardController* board = BoardController::Instance()) board->InstantiateBoard(&layout);
}

void GameBattleStage::RegisterBoardWeapons() {
  ShooterController* shooters = ShooterController::Instance();
  const BoardController* board = BoardController::Instance();
  // The shooters are taken from the board as it stands, so call this after BuildBoard; both
  // controllers are needed or nothing happens.
  if (shooters && board) shooters->AddShootersOnBoard(*board);
}

void GameBattleStage::ClearShooters() {
  if (ShooterController* shooters = ShooterController::Instance()) shooters->ClearShooters();
}

void GameBattleStage::SetDragDisabled(bool disabled) {
  if (DraggingController* drag = DraggingController::Instance()) drag->ToggleDisableDrag(disabled);
}

// The board's records go at once, its cells and buildings shrink away; `done`
// runs on the frame after they are destroyed, so a board built then never meets
// the old one (in scene-wide searches, say).
void GameBattleStage::ClearAwayBoard(std::function<void()> done) {
  BoardController* board = BoardController::Instance();
  BuildingShopController* shop = BuildingShopController::Instance();
  if (board) {
    // Empty the records before any object goes, so that nothing reads cells that are already
    // shrinking.
    board->boardCells.clear();
    board->currentBoardData = nullptr;
  }
  if (shop) shop->ForceClearSpotOnly();
  // The shrink may outlast this stage, so the callback holds a Ref and checks it; if the stage is
  // gone by then, `done` is not called.
  Ref<GameBattleStage> self = *this;
  // Mutable, because `done` is moved on into the delayed call. The callback therefore serves a
  // single run.
  auto afterDestruction = [self, done = std::move(done)]() mutable {
    GameBattleStage* stage = self.get();
    if (!stage) return;
    // A delay of zero still waits for the next tween update, by which time the objects destroyed
    // at the end of this frame are gone. The link drops the call if the stage's object is
    // destroyed meanwhile.
    tween::DelayedCall(0, [done = std::move(done)] {
      if (done) done();
    }).SetLink(stage->gameObject());
  };
  // With the shrink set, it owns the callback and destroys the objects itself, so the direct path
  // below must not run as well.
  if (AnimateAndDestroy* clear = boardAndBuildings.TryGet()) {
    clear->Play(std::move(afterDestruction));
    return;
  }
  // Without the shrink, the same two parents are emptied directly, and the callback follows the
  // same one-frame wait.
  DestroyChildren(board ? board->cellParent.get() : nullptr);
  DestroyChildren(shop ? shop->buildingSpawnParent.get() : nullptr);
  afterDestruction();
}

void GameBattleStage::SetBoardCenter(Vec2 center) {
  if (BoardController* board = BoardController::Instance()) board->boardCenterPosition = center;
}

void GameBattleStage::OfferThreeBuildings() {
  if (BuildingShopController* shop = BuildingShopController::Instance()) shop->OfferThreeBuildings();
}

void GameBattleStage::ClearStoreSpots() {
  if (BuildingShopController* shop = BuildingShopController::Instance()) shop->ClearStoreSpots();
}

void GameBattleStage::ForceClearSpotOnly() {
  if (BuildingShopController* shop = BuildingShopController::Instance()) shop->ForceClearSpotOnly();
}

void GameBattleStage::ShopGameOver() {
  if (BuildingShopController* shop = BuildingShopController::Instance()) shop->OnGameOver();
}

void GameBattleStage::ResetReRollCost() {
  if (BuildingShopController* shop = BuildingShopController::Instance()) shop->ResetReRollCost();
}

void GameBattleStage::InitWall() {
  if (WallController* wall = WallController::Instance()) wall->InitWall();
}

void GameBattleStage::SetWallHP() {
  if (WallController* wall = WallController::Instance()) wall->SetWallHP();
}

bool GameBattleStage::WallDestroyed() const {
  const WallController* wall = WallController::Instance();
  const HealthManager* health = wall ? wall->Health() : nullptr;
  // A missing wall or health manager counts as not destroyed, so a scene without a wall does not
  // lose the battle by it. Exactly 0 HP already counts as destroyed.
  return health && health->currentHP <= 0;
}

void GameBattleStage::AnimateWall() {
  if (WallController* wall = WallController::Instance()) wall->AnimateWall();
}

void GameBattleStage::ResetWallHealth() {
  if (WallController* wall = WallController::Instance()) wall->ResetHealth();
}

void GameBattleStage::ReturnProjectilesBelow(GameObject& holder) {
  for (Projectile* shot : holder.GetComponentsInChildren<Projectile>()) shot->ReturnToPool();
}

}  // namespace pg
