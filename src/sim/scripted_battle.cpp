/*
 * Plays the whole game without a player by calling the controllers directly and then stepping the
 * engine frame by frame. The constructor builds the scene and runs one frame, which brings the
 * flow to the menu; ChooseLevel moves it to building setup, Place and Equip prepare the board and
 * deck, and StartWave and EndWave switch between setup and battle. A call that raises a flag takes
 * effect only when the state machine reads it in a later frame, so the flow calls run frames and
 * then check the state. Controllers are looked up through their Instance() at each use, and one
 * that is absent throws.
 */
#include "sim/scripted_battle.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/content/level_data.h"
#include "game/content/prefab_holder.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/flow/level_controller.h"
#include "game/progression/card_controller.h"
#include "game/scene/game_scene.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/shooter_controller.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

constexpr float kBoardRevealSeconds = 2;  // the cells' reveal and the source's pop-in
// At 1/60 s a frame this is 2 s of real time, against about 45 frames for the pause and slide at
// time scale 1.
constexpr int kStartFrames = 120;  // well beyond the start: a 0.25 s pause, then a half-second slide

// Turns a null controller into a logic_error that names it, so a wrongly built scene fails at the
// lookup and not at a later dereference.
template <class T>
T& Need(T* controller, const char* name) {
  if (!controller) throw std::logic_error(std::string("scripted battle: the game scene has no ") + name);
  return *controller;
}

GameFlowStateMachine& Flow() {
  GameController& game = Need(GameController::Instance(), "GameController");
  return Need(game.gameFlowStateMachine(), "GameFlowStateMachine");
}

// The registry template of a pipe or weapon id, or null.
const GameObject* BuildingTemplate(std::string_view id) {
  const PrefabHolder& prefabs = Need(PrefabHolder::Instance(), "PrefabHolder");
  // Weapons are searched before pipes, so an id found in both lists gives the weapon.
  if (const WeaponTemplate* w = prefabs.GetWeaponById(id)) return w->object.get();
  for (const auto& [type, list] : prefabs.pipes)
    for (const PipeTemplate* p : list)
      if (p->info && p->info->ID == id) return p->object.get();
  return nullptr;
}

}  // namespace

ScriptedBattle::ScriptedBattle(Engine& engine, const ContentDatabase& content, Tutorials tutorials)
    : engine_(engine), content_(content), scene_(engine.CreateScene("Game")) {
  engine_.SetActiveScene(scene_);
  GameObject& root = BuildGameScene(scene_, &content_);
  // The choice has to be set before the first frame below, because that frame runs the start-up.
  if (auto* controller = root.GetComponentInChildren<TutorialController>(true))
    controller->skipTutorials = tutorials == Tutorials::Skip;
  RunFrames();  // the start-up controller sets everything up and enters the menu
}

void ScriptedBattle::ChooseLevel(int levelIndex, int firstWave) {
  // Level and wave index are both written before StartBattle, which sets the battle up from them.
  // With the default firstWave of 0 the index is -1; with 3 it is 2.
  GameController& g = game();
  g.currentLevelIndex = levelIndex;
  // The controller's start-up lowered its scene value by one: N - 1 starts at wave N.
  waves().startWaveIndex = firstWave - 1;
  g.StartBattle();
  // RunUntil tests the state before each frame and once after the last, so a flow that is already
  // in setup costs no frame.
  if (!RunUntil([] { return Flow().IsIn<IBuildingSetup>(); }, kStartFrames))
    throw std::logic_error("scripted battle: the flow did not enter building setup");
  // The level is remembered only here; level() stays null until a first ChooseLevel has reached
  // setup.
  level_ = Need(LevelController::Instance(), "LevelController").GetCurrentLevel();
  RunGameSeconds(kBoardRevealSeconds);
}

void ScriptedBattle::SetWallLevel(int wallLevel) {
  // The game controller gets the level first, so that the wall calls after it work from the new
  // value.
  game().currentWallLevel = wallLevel;
  WallController& w = wall();
  w.InitWall();
  w.SetWallHP();
  w.AnimateWall();
}

void ScriptedBattle::Equip(const std::vector<std::string>& cardIds) {
  CardController& cards = Need(CardController::Instance(), "CardController");
  // The loop walks a copy of the card list, so unequipping a card cannot upset the iteration.
  for (const CardData& card : std::vector<CardData>(cards.GetWeaponCardsData())) cards.UnequipWeapon(card.id);
  for (size_t i = 0; i < cardIds.size(); ++i) {
    cards.UpdateWeaponCardData(cardIds[i], 1, 0, 0);
    // The position in cardIds becomes the slot: the first card goes to slot 0, the second to slot
    // 1.
    cards.EquipWeapon(cardIds[i], static_cast<int>(i));
  }
  // Runs once after the loop, when the whole deck is in place.
  game().UpdateEqippedCardsCP();
}

Building& ScriptedBattle::Place(std::string_view buildingId, int cell) {
  // The template and the cell are both checked before anything is instantiated, so a wrong id or
  // cell number throws and leaves the board as it was.
  const GameObject* t = BuildingTemplate(buildingId);
  if (!t) throw std::invalid_argument("scripted battle: no building template " + std::string(buildingId));
  BoardCellData* target = board().GetCellData(cell);
  if (!target) throw std::invalid_argument("scripted battle: no board cell " + std::to_string(cell));
  BuildingShopController& shop = Need(BuildingShopController::Instance(), "BuildingShopController");
  GameObject& copy = scene_.Instantiate(*t, shop.buildingSpawnParent.get());
  Building& b = *copy.GetComponent<Building>();
  b.Init();
  // The end of a bought building's flight to its cell.
  b.purchased = true;
  if (auto* box = b.GetComponent<BoxCollider2D>()) box->SetSize(Building::kPlacedColliderSize);
  // The cell index and the position must be set before OnDestinationReached, which completes the
  // landing with them.
  b.cellIndex = cell;
  b.transform().SetPosition({target->Position(), 0});
  b.OnDestinationReached();
  return b;
}

Weapon& ScriptedBattle::PlaceWeapon(std::string_view weaponId, int cell) {
  // Place has already rejected unknown ids and cells, so a failed cast here means the id belongs
  // to a pipe.
  auto* weapon = dynamic_cast<Weapon*>(&Place(weaponId, cell));
  if (!weapon) throw std::invalid_argument("scripted battle: " + std::string(weaponId) + " is not a weapon");
  return *weapon;
}

void ScriptedBattle::StartWave() {
  // Refuses any other state, so a script that forgot ChooseLevel or EndWave stops here.
  if (!Flow().IsIn<IBuildingSetup>())
    throw std::logic_error("scripted battle: a wave starts from building setup");
  game().StartWave();
  RunFrames();  // the machine reads the flag: the battle state starts the wave
  if (!InBattle()) throw std::logic_error("scripted battle: the flow did not enter the battle");
}

void ScriptedBattle::EndWave() {
  const GameflowStatePropertiesManager& flags = Need(Flow().flowSPM(), "GameflowStatePropertiesManager");
  if (InBattle()) {
    // The flag may already be up from a cleared wave; EndWave is called only when it is not, so
    // one wave is not ended twice.
    if (!flags.OnWaveEnd) game().EndWave();
    RunFrames();  // the machine reads the flag: building setup
  }
  // This check also covers a call made outside battle: in building setup the method does nothing,
  // while in the menu or after a lost battle it throws.
  if (!Flow().IsIn<IBuildingSetup>())
    throw std::logic_error("scripted battle: the flow did not go back to building setup");
}

void ScriptedBattle::SetTimeScale(float scale) { engine_.time().SetTimeScale(scale); }

void ScriptedBattle::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_.Frame(kFrame);
}

void ScriptedBattle::RunGameSeconds(float seconds) {
  // Game time covered by one frame: 1/60 s at scale 1, 1/30 s at scale 2.
  const float perFrame = kFrame * engine_.time().timeScale();
  // At scale 0 game time stands still and no number of frames would cover the span, so none is
  // run; this also avoids the division by zero.
  if (perFrame <= 0) return;
  // Rounds up so that the span is fully covered: 2 s takes 120 frames at scale 1 and 60 at scale
  // 2, and 0.01 s takes one. The small subtraction keeps a float quotient such as 120.00001 from
  // becoming 121 frames.
  RunFrames(static_cast<int>(std::ceil(seconds / perFrame - 1e-4f)));
}

GameController& ScriptedBattle::game() const { return Need(GameController::Instance(), "GameController"); }
BoardController& ScriptedBattle::board() const {
  return Need(BoardController::Instance(), "BoardController");
}
WallController& ScriptedBattle::wall() const { return Need(WallController::Instance(), "WallController"); }
HealthManager& ScriptedBattle::wallHealth() const { return Need(wall().Health(), "wall HealthManager"); }
EnemyWaveController& ScriptedBattle::waves() const {
  return Need(EnemyWaveController::Instance(), "EnemyWaveController");
}
ShooterController& ScriptedBattle::shooters() const {
  return Need(ShooterController::Instance(), "ShooterController");
}

int ScriptedBattle::WallHP() const { return wallHealth().currentHP; }
int ScriptedBattle::WallStage() const { return wall().GetVisualStage(wall().level); }

int ScriptedBattle::StandingChunks() const {
  const WallController& w = wall();
  // A negative stage turns into a huge unsigned value, so the single bounds test below rejects it
  // as well.
  const auto stage = static_cast<size_t>(WallStage());
  const GameObject* shown = stage < w.wallLevels.size() ? w.wallLevels[stage].TryGet() : nullptr;
  if (!shown) return 0;
  int standing = 0;
  // A chunk counts only when it is neither shrunk to half its height or less nor sunk to -0.5 or
  // lower. Both values are local, so where the wall stands in the world does not matter.
  for (const Transform* chunk : shown->transform().children())
    if (chunk->localScale().y > 0.5f && chunk->localPosition().y > -0.5f) ++standing;
  return standing;
}

std::vector<Enemy*> ScriptedBattle::LivingEnemies() const {
  std::vector<Enemy*> living;
  // The wave controller's list can still hold references to destroyed or dead enemies; both are
  // skipped. The returned raw pointers should be used before more frames run, since a frame may
  // destroy an enemy.
  for (const Ref<Enemy>& ref : waves().active())
    if (Enemy* e = ref.TryGet(); e && !e->dead) living.push_back(e);
  return living;
}

int ScriptedBattle::BattlesLost() const { return game().battlesLost(); }
int ScriptedBattle::BattlesWon() const { return game().battlesWon(); }
bool ScriptedBattle::InMenu() const { return Flow().IsIn<IMenu>(); }
bool ScriptedBattle::InBuildingSetup() const { return Flow().IsIn<IBuildingSetup>(); }
bool ScriptedBattle::InBattle() const { return Flow().IsIn<IBattle>(); }
bool ScriptedBattle::InGameOver() const { return Flow().IsIn<IGameOver>(); }

size_t ScriptedBattle::LiveProjectiles() const {
  const PoolController& pools = Need(PoolController::Instance(), "PoolController");
  const ProjectilePool* pool = pools.GetPoolManager<ProjectilePool>();
  // A missing projectile pool counts as no projectiles, whereas a missing PoolController throws.
  return pool ? pool->liveCount() : 0;
}

int ScriptedBattle::EnemyArrowsInFlight() const {
  const PoolController& pools = Need(PoolController::Instance(), "PoolController");
  const EnemyProjectilePool* pool = pools.GetPoolManager<EnemyProjectilePool>();
  return pool ? pool->inFlightCount() : 0;
}

bool ScriptedBattle::IsFed(int cell) const {
  const BoardCellData* c = board().GetCellData(cell);
  // An unknown cell and an empty one both answer false, so callers need not check the cell first.
  const Building* b = c ? c->Building() : nullptr;
  return b && b->IsFed();
}

}  // namespace pg
