// The whole game scene in a window while every weapon kind fires: the ridge board
// armed with all seven (ridge_armament.h) at mixed stack heights, its first wave
// on the field, the Legendary laser's beam burning an enemy, shots of several
// kinds in flight and a bomb bursting. Probes the beam's colours along its line.
// With PG_SCREENSHOT_DIR set it writes battle-fire.png there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/vfx/particles_controller.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/weapon.h"
#include "sim/battle_fixture.h"
#include "sim/ridge_armament.h"

namespace pg {
namespace {

constexpr int kToughHP = 1 << 20;  // the wave stays on the field for the picture

class BattleFireGl : public test::BattleGlFixture {
 protected:
  // Every weapon of the ridge armament, stacked `stacks[i]` high, fed.
  void Arm(const std::vector<int>& stacks) {
    battle->ChooseLevel(ridge::kLevel);
    for (const ridge::Piece& p : ridge::kChain) battle->Place(p.id, p.cell);
    for (size_t i = 0; i < std::size(ridge::kWeapons); ++i) {
      Weapon& w = battle->PlaceWeapon(ridge::kWeapons[i].id, ridge::kWeapons[i].cell);
      while (w.stackedWeapons < stacks[i]) w.AddStackedWeapon(w.totalStackedWeapons);
      if (auto* l = dynamic_cast<LaserShooter*>(w.shooter.TryGet())) laser = l;
    }
    ASSERT_TRUE(battle->RunUntil(
        [&] {
          return std::all_of(std::begin(ridge::kWeapons), std::end(ridge::kWeapons),
                             [&](const ridge::Piece& p) { return battle->IsFed(p.cell); });
        },
        60 * 30));
  }

  void Toughen() {
    for (Enemy* e : battle->LivingEnemies())
      if (e->GetMaxHealth() < kToughHP) e->health()->Init(kToughHP);
  }

  // Frames drawn since the latest bomb burst began.
  void CountBurstFrames() {
    const int plays = ParticlesController::instance()->PlayCount(TypeOfParticleToEmit::BombExplode);
    burstFrames_ = plays == burstsSeen_ ? burstFrames_ + 1 : 0;
    burstsSeen_ = plays;
  }
  // The explosion drawn for a few frames: spread out and still bright.
  bool BurstShowing() const {
    const ParticleSystem* fire =
        ParticlesController::instance()->SystemFor(TypeOfParticleToEmit::BombExplode);
    return burstsSeen_ > 0 && fire->particleCount() >= 12 && burstFrames_ >= 6;
  }

  // The kinds of projectile in flight.
  size_t KindsInFlight() const {
    std::set<std::type_index> kinds;
    if (auto* pool = PoolController::Instance()->GetPoolManager<ProjectilePool>())
      for (const Ref<Projectile>& r : pool->live())
        if (const Projectile* p = r.TryGet()) kinds.insert(typeid(*p));
    return kinds.size();
  }

  // The shop's first slot follows the board's cells (the ridge has 30).
  float ShopRowY() const { return battle->board().GetCellData(30)->Position().y; }
  // Writes the band of the frame from the top of the field down to the board's
  // foot, just above the shop plates, leaving out the empty shop row.
  void Save(const char* name) { SaveScreenshot(name, kWholeFrame, ShopRowY() + 0.95f); }

  LaserShooter* laser = nullptr;

 private:
  int burstsSeen_ = 0, burstFrames_ = 0;
};

// A point of the beam a share `t` of the way from the muzzle to its end.
Vec2 OnBeam(const LaserShooter& l, float t) {
  const std::vector<Vec3>& p = l.laserLine->GetComponent<LineRenderer>()->positions;
  return (p[0] + (p[1] - p[0]) * t).xy();
}

TEST_F(BattleFireGl, EveryKindFiresTheBeamBurnsAndABombBursts) {
  battle->Equip({"Pebble Popper", "Boomber", "Sizzle Beam", "Storm Spitter"});
  // In kWeapons order: storm, laser, bomb, rocket, dagger, pebble, boomerang, storm.
  Arm({2, 4, 3, 1, 2, 0, 3, 1});
  ASSERT_NE(laser, nullptr);
  battle->StartWave();
  battle->wallHealth().Init(kToughHP);

  // Until one drawn frame has it all.
  bool ready = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    RenderFrame();
    CountBurstFrames();
    ready = laser->laserFiring && laser->lockedOnTarget && BurstShowing() && KindsInFlight() >= 3 &&
            battle->LiveProjectiles() >= 12;
    if (ready) break;
    Toughen();
  }
  ASSERT_TRUE(ready) << "beam out " << laser->laserFiring << ", burst " << BurstShowing() << ", kinds "
                     << KindsInFlight() << ", shots " << battle->LiveProjectiles();
  Save("battle-fire.png");

  // The Legendary beam, amber fading out toward its end, tints the blue field all
  // the way from the wall to its target: red well above the field's, blue well below.
  const Color end = RarityController::Instance()->GetLaserColor(Rarity::Legendary).end;
  ASSERT_GT(end.r, end.b + 0.3f);
  const test::Rgb field{43, 112, 199};
  const std::vector<Vec3>& beam = laser->laserLine->GetComponent<LineRenderer>()->positions;
  const float above = battle->wall().wallTargetTransform->transform().position().y + 0.6f;
  const float below = beam[1].y - 0.7f;  // clear of the burning enemy
  ASSERT_LT(above, below) << "the beam reaches over the wall";
  int tinted = 0;
  for (int i = 0; i < 5; ++i) {
    const float y = above + (below - above) * static_cast<float>(i) / 4;
    const test::Rgb p = PixelAtWorld(OnBeam(*laser, (y - beam[0].y) / (beam[1].y - beam[0].y)));
    if (p.r > field.r + 80 && p.b < field.b - 60) ++tinted;
  }
  EXPECT_GE(tinted, 4) << "one sample may fall on a shot crossing the beam";
}

}  // namespace
}  // namespace pg
