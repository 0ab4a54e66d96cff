// Draws six lasers of the six rarities burning their targets: each beam runs from
// the rarity's pale muzzle colour to its strong end colour. Probes both ends of
// two beams. With PG_SCREENSHOT_DIR set it also writes the frame as
// laser-beams.png there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/content_loader.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/enemies/enemy.h"
#include "game/enemies/health_manager.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/scene/content_scene.h"
#include "game/scene/game_scene.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

constexpr float kWeaponY = -3;
constexpr float kTargetY = 3.2f;

float ColumnX(int i) { return -2.3f + 0.92f * static_cast<float>(i); }  // fits the portrait view

class LaserBeamGl : public test::GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    content = &testing::GameContent();

    scene = &engine->CreateScene("Game");
    GameObject& root = scene->CreateObject("Controllers");
    root.SetActive(false);
    AddContentControllers(*scene, root, *content);
    GameController& game = AddGameFlow(*scene, root);
    rarities = &scene->CreateObject("RarityController", &root).AddComponent<RarityController>();
    rarities->rarities = content->rarities();
    AddMainCamera(*scene, {0, 0}, 6, {0.16f, 0.2f, 0.24f, 1});
    root.SetActive(true);
    root.GetComponentInChildren<SOHolder>()->Init();
    root.GetComponentInChildren<PrefabHolder>()->Init();
    rarities->Init();
    game.Init();
    game.gameFlowStateMachine()->SetState<IBattle>();
  }

  // A laser of `rarity` below its target, burning it.
  LaserShooter& Burn(int column, Rarity rarity) {
    const WeaponTemplate* t = PrefabHolder::Instance()->GetWeaponById("Sizzle Beam");
    GameObject& copy = scene->Instantiate(*t->object);
    copy.transform().SetPosition({ColumnX(column), kWeaponY, 0});
    Weapon& weapon = *copy.GetComponent<Weapon>();
    weapon.Init();
    weapon.rarity = rarity;
    auto& laser = *copy.GetComponent<LaserShooter>();
    laser.totalTimeFiring = 100;  // out for the whole picture

    GameObject& target = scene->CreateObject("Target");
    target.transform().SetPosition({ColumnX(column) + (column - 2.5f) * 0.12f, kTargetY, 0});
    auto& look = target.AddComponent<SpriteRenderer>();
    look.sprite = "cell_rock";
    look.size = {0.9f, 0.9f};
    look.sortingOrder = 4;
    Enemy& enemy = target.AddComponent<Enemy>();
    enemy.health()->Init(1 << 20);
    laser.Fire(&enemy);
    return laser;
  }

  ScopedLogCapture quiet;
  const ContentDatabase* content = nullptr;
  Scene* scene = nullptr;
  RarityController* rarities = nullptr;
};

// A point of the beam a share `t` of the way from the muzzle to its end.
Vec2 OnBeam(const LaserShooter& laser, float t) {
  const std::vector<Vec3>& p = laser.laserLine->GetComponent<LineRenderer>()->positions;
  return (p[0] + (p[1] - p[0]) * t).xy();
}

TEST_F(LaserBeamGl, EachBeamRunsFromItsPaleMuzzleColourToItsRarityColour) {
  std::vector<LaserShooter*> lasers;
  for (int i = 0; i < 6; ++i) lasers.push_back(&Burn(i, static_cast<Rarity>(i)));
  for (int i = 0; i < 90; ++i) RenderFrame();
  for (LaserShooter* laser : lasers) ASSERT_TRUE(laser->lockedOnTarget);

  SaveScreenshot("laser-beams.png");
  // Rare ends blue, Relic red; both start near white.
  const test::Rgb rareEnd = PixelAtWorld(OnBeam(*lasers[2], 0.8f));
  const test::Rgb relicEnd = PixelAtWorld(OnBeam(*lasers[5], 0.8f));
  EXPECT_GT(rareEnd.b, rareEnd.r + 60) << "blue toward the Rare beam's end";
  EXPECT_GT(relicEnd.r, relicEnd.b + 60) << "red toward the Relic beam's end";
  for (LaserShooter* laser : {lasers[2], lasers[5]}) {
    const test::Rgb muzzle = PixelAtWorld(OnBeam(*laser, 0.08f));
    EXPECT_GT(std::min({muzzle.r, muzzle.g, muzzle.b}), 180) << "pale at the muzzle";
  }
}

}  // namespace
}  // namespace pg
