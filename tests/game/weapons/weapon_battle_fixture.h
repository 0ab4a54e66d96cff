#pragma once
// WeaponBattleFixture: the board's controllers (BoardFixture, with the authored
// content and the game scene's battle field) plus what a battle needs beside
// them, placed as the game scene places it: the wall, the pool controller with
// the enemies' arrow pool and the weapons' projectile pool from the authored pool
// list, the rarity looks and the game's clip operations. Shipped weapons are
// landed on a board, fed from its source through weapon pipes, and authored
// enemies come from the wave controller's spawn routine. The game flow is driven
// through its flags, as the game controller will raise them.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/animator_system.h"
#include "engine/nav/nav_agent.h"
#include "engine/service/current_services.h"
#include "game/board/board_fixture.h"
#include "game/content/level_data.h"
#include "game/content/wave_archetype.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/scene/game_animation.h"
#include "game/scene/particles_scene.h"
#include "game/scene/projectile_pool_scene.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/scene/wall_scene.h"
#include "game/vfx/particles_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"
#include "game/weapons/projectile_pool.h"

namespace pg::test {

class WeaponBattleFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    RegisterGameAnimOperations(GetService<AnimatorSystem>().operations());
    GameObject& root = CreateInactive("Battle");
    GameObject& poolsObject = scene.CreateObject("PoolController", &root);
    auto& poolController = poolsObject.AddComponent<PoolController>();
    AddEnemyProjectilePool(scene, poolsObject);
    projectiles = &AddProjectilePool(scene, poolsObject, Content());
    rarities = &scene.CreateObject("RarityController", &root).AddComponent<RarityController>();
    rarities->rarities = Content().rarities();
    wall = &AddWall(scene, root);
    AddParticles(scene, root);
    AddVfxElementPool(scene, root);
    root.SetActive(true);
    for (IInitializable* c : std::vector<IInitializable*>{&poolController, rarities, wall}) c->Init();
    // The start-up's last step enters the menu; a battle starts from there.
    game->gameFlowStateMachine()->SetState<IMenu>();
    flags = game->gameFlowStateMachine()->flowSPM();
    Raise(&GameflowStatePropertiesManager::OnEnterBattle);
    ASSERT_TRUE(In<IBuildingSetup>());
  }

  // No shot was ever handed back twice or to the wrong pool.
  void TearDown() override {
    for (const std::string& m : log.sink().PlainMessages()) {
      EXPECT_EQ(m.find("already in its pool"), std::string::npos) << m;
      EXPECT_EQ(m.find("No pool for"), std::string::npos) << m;
    }
    BoardFixture::TearDown();
  }

  // Raises one flag of the game flow and lets the machine take it.
  void Raise(bool GameflowStatePropertiesManager::*flag) {
    flags->*flag = true;
    RunFrames();
  }
  template <class State>
  bool In() const {
    return dynamic_cast<State*>(game->gameFlowStateMachine()->GetCurrentState()) != nullptr;
  }

  // A wave starts as the battle state's entry will start it: the weapons on
  // weapon cells are registered, strongest first, and the waves spawn.
  void StartWave() {
    Raise(&GameflowStatePropertiesManager::OnWaveStart);
    shooters->AddShootersOnBoard(*board);
    waves->StartSpawning();
  }
  // And ends as the setup state's entry will end it.
  void EndWave() {
    Raise(&GameflowStatePropertiesManager::OnWaveEnd);
    shooters->ClearShooters();
  }

  // A card of `id` at `level`, and `stack` single weapons of it landed one after
  // another on `cell` (so they merge; `stack` a power of two).
  Weapon& Arm(const std::string& id, int cell, int level = 1, int stack = 1) {
    cards->UpdateWeaponCardData(id, level, 0, 0);
    Weapon& w = Place<Weapon>(id, cell);
    for (int total = 1; total < stack; total *= 2) {
      auto& top = dynamic_cast<Weapon&>(Spawn(id));
      top.totalStackedWeapons = total;
      Land(top, cell);
    }
    RunFrames();  // the merged copies remove themselves
    return w;
  }

  // A level of one wave: a group per authored enemy type, of that many enemies.
  const LevelDataSO& OneWave(const std::vector<std::pair<EnemyType, int>>& counts) {
    WaveArchetypeSO& a = ownedArchetypes_.emplace_back();
    int total = 0;
    for (auto [type, count] : counts) {
      EnemyGroupArchetype g;
      g.entries = {{type, 1}};
      g.weight = static_cast<float>(count);
      a.groups.push_back(g);
      total += count;
    }
    LevelDataSO& level = ownedLevels_.emplace_back();
    level.enemyRace = EnemyRace::Humans;
    level.waves = {{&a, total}};
    return level;
  }

  // Runs frames until `done` holds, for at most `seconds` of frames; whether it held.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) RunFrames();
    return done();
  }

  // Moves a spawned enemy to `at` and makes that the point it walks to, so it
  // stands there attacking the wall: a test chooses where its targets stand.
  static void Post(Enemy& e, Vec2 at) {
    auto* agent = e.GetComponent<NavAgent>();
    agent->Warp(at);
    e.moveTarget = at;
    agent->SetDestination(at);
  }

  // Sounds asked for since the last ForgetSounds.
  int SoundsNamed(std::string_view name) const {
    int n = 0;
    const auto& played = sounds->played();
    for (size_t i = soundsFrom_; i < played.size(); ++i) n += played[i].name == name;
    return n;
  }
  void ForgetSounds() { soundsFrom_ = sounds->played().size(); }

  GameflowStatePropertiesManager* flags = nullptr;
  ProjectilePool* projectiles = nullptr;
  RarityController* rarities = nullptr;
  WallController* wall = nullptr;

 private:
  std::deque<WaveArchetypeSO> ownedArchetypes_;
  std::deque<LevelDataSO> ownedLevels_;
  size_t soundsFrom_ = 0;
};

}  // namespace pg::test
