#pragma once
// WallFixture: a small battle scene around a wall of three stages, each a row of
// three chunks at x = -2, 0 and 2, with the controllers the wall reports to: the
// game flow, gold, panels and the wall bar, damage numbers, sounds, the wave
// controller and the enemy-arrow pool. The wall is set up by StartWall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/core/pool_controller.h"
#include "game/effects/sound_controller.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/progression/currency_controller.h"
#include "game/scene/game_scene.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/scene/wall_scene.h"
#include "game/screens/wall_health_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg::test {

class WallFixture : public SceneFixture {
 protected:
  static constexpr float kChunkX[] = {-2, 0, 2};
  static constexpr Vec3 kWallPosition{0, 5, 0};

  WallFixture() {
    GameObject& root = CreateInactive("Controllers");
    game = &AddGameFlow(scene, root);
    currency = &scene.CreateObject("CurrencyController", &root).AddComponent<CurrencyController>();
    panels = &scene.CreateObject("PanelController", &root).AddComponent<PanelController>();
    sounds = &scene.CreateObject("SoundController", &root).AddComponent<SoundController>();
    sounds->recordRequests = true;
    waves = &scene.CreateObject("EnemyWaveController", &root).AddComponent<EnemyWaveController>();
    GameObject& poolObject = scene.CreateObject("PoolController", &root);
    pools = &poolObject.AddComponent<PoolController>();
    arrows = &AddEnemyProjectilePool(scene, poolObject);
    bar = &scene.CreateObject("WallHealthPanel", &root).AddComponent<WallHealthPanel>();
    vfx = &AddVfxElementPool(scene, root);

    GameObject& wallObject = scene.CreateObject("Wall", &root);
    wallObject.transform().SetPosition(kWallPosition);
    health = &wallObject.AddComponent<HealthManager>();
    wall = &wallObject.AddComponent<WallController>();
    for (int s = 0; s < 3; ++s) {
      GameObject& stage = scene.CreateObject("Stage " + std::to_string(s), &wallObject);
      for (float x : kChunkX) {
        GameObject& chunk = scene.CreateObject("Chunk " + std::to_string(static_cast<int>(x)), &stage);
        chunk.transform().SetLocalPosition({x, 0, 0});
        chunk.AddComponent<SpriteRenderer>().sprite = "wall_chunk_" + std::to_string(s);
      }
      wall->wallLevels.emplace_back(&stage);
    }
    root.SetActive(true);
    for (IInitializable* c :
         std::initializer_list<IInitializable*>{game, currency, panels, sounds, waves, pools})
      c->Init();
    waves->OnWallDestroyed.Subscribe([this] { ++wallDestroyedReports; });
  }

  void StartWall(int savedLevel = 0) {
    game->currentWallLevel = savedLevel;
    wall->Init();
  }
  void EnterBattle() { game->gameFlowStateMachine()->SetState<IBattle>(); }
  void EndBattle() { game->gameFlowStateMachine()->SetState<IGameOver>(); }

  GameObject& Stage(int index) const { return *wall->wallLevels[static_cast<size_t>(index)]; }
  Transform& Chunk(int stage, int index) const { return *Stage(stage).transform().GetChild(index); }
  // The world position of a chunk of the shown stage, as the wall's hits see it.
  Vec2 ChunkWorld(int stage, int index) const { return Chunk(stage, index).position().xy(); }

  ScopedLogCapture capture;
  GameController* game = nullptr;
  CurrencyController* currency = nullptr;
  PanelController* panels = nullptr;
  SoundController* sounds = nullptr;
  EnemyWaveController* waves = nullptr;
  PoolController* pools = nullptr;
  EnemyProjectilePool* arrows = nullptr;
  WallHealthPanel* bar = nullptr;
  // The damage numbers on show, oldest first while none was reused.
  std::vector<DamageParticle*> Numbers() const {
    return vfx->gameObject().GetComponentsInChildren<DamageParticle>();
  }
  VFXElementPool* vfx = nullptr;
  HealthManager* health = nullptr;
  WallController* wall = nullptr;
  int wallDestroyedReports = 0;
};

}  // namespace pg::test
