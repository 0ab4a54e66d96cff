// Renders the sturdiest wall stage standing with arrows on their way, then in the
// middle of its fall after a killing blow on its right end, and probes the stones.
// With PG_SCREENSHOT_DIR set it writes wall-standing.png and wall-falling.png there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/gl_fixture.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_controller.h"
#include "game/scene/game_scene.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/scene/wall_scene.h"
#include "game/screens/wall_health_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

class WallViewGl : public test::GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    Scene& scene = engine->CreateScene("Game");
    GameObject& root = scene.CreateObject("Controllers");
    root.SetActive(false);
    GameController& game = AddGameFlow(scene, root);
    PanelController& panels = scene.CreateObject("PanelController", &root).AddComponent<PanelController>();
    GameObject& poolObject = scene.CreateObject("PoolController", &root);
    PoolController& pools = poolObject.AddComponent<PoolController>();
    pool = &AddEnemyProjectilePool(scene, poolObject);
    scene.CreateObject("WallHealthPanel", &root).AddComponent<WallHealthPanel>();
    AddVfxElementPool(scene, root);
    wall = &AddWall(scene, root);
    // The field's whole width, as the game shows it on a phone.
    AddMainCamera(scene, {0, 5.0f}, 14.8f, {0.42f, 0.62f, 0.33f, 1});  // a grass field
    root.SetActive(true);
    game.Init();
    panels.Init();
    pools.Init();
    game.currentWallLevel = 19;  // the third stage
    wall->Init();
    game.gameFlowStateMachine()->SetState<IBattle>();
  }
  // Writes the band of the frame around the wall (the field's width, world y 1.5 to
  // 10.5), so the picture shows the wall rather than the empty field around it.
  void Save(const char* name) { SaveScreenshot(name, 10.5f, 1.5f); }
  Vec2 Line() const { return wall->wallTargetTransform->transform().position().xy(); }

  ScopedLogCapture quiet;
  EnemyProjectilePool* pool = nullptr;
  WallController* wall = nullptr;
};

bool Stone(test::Rgb p) {
  return std::abs(p.r - p.b) < 40 && p.r > 90 && p.r < 200 && std::abs(p.g - p.r) < 30;
}
bool Grass(test::Rgb p) { return p.g > p.r + 30 && p.g > p.b + 30; }

TEST_F(WallViewGl, TheWallStandsThenFallsAwayFromTheKillingBlow) {
  RenderSeconds(1.0f);  // the chunks pop up
  const Vec2 left{-5.8f, 5.0f}, right{5.8f, 5.0f};
  EXPECT_TRUE(Stone(PixelAtWorld(left)));
  EXPECT_TRUE(Stone(PixelAtWorld(right)));
  // Three arrows on their way down to the enemy line.
  pool->Get<BossArrowProjectile>()->Init({-3, 8.6f}, {-3.4f, Line().y}, 1);
  pool->Get<RedArrowProjectile>()->Init({1.2f, 8.0f}, {1.0f, Line().y}, 1);
  pool->Get<GreenArrowProjectile>()->Init({4.0f, 8.8f}, {4.6f, Line().y}, 1);
  RenderSeconds(0.1f);
  Save("wall-standing.png");
  pool->ReturnAllInFlight();

  wall->OnTakeDamage(wall->Health()->currentHP, {6.2f, Line().y});
  RenderSeconds(0.22f);  // the right end is down, the left end still stands
  Save("wall-falling.png");
  EXPECT_TRUE(Grass(PixelAtWorld(right))) << "the right end has fallen";
  EXPECT_TRUE(Stone(PixelAtWorld(left))) << "the left end still stands";
}

}  // namespace
}  // namespace pg
