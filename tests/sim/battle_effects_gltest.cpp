// The game scene in a window during a wave, with the battle's effects on show: a
// bomb's explosion, hit sparks, enemy health bars and floating damage numbers, on
// the backdrop stretched to the board the way a battle's start does.
// With PG_SCREENSHOT_DIR set it writes battle-effects.png there.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/render/particle_system.h"
#include "game/board/board_controller.h"
#include "game/core/pool_controller.h"
#include "game/effects/environment_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/health_bar.h"
#include "game/enemies/health_manager.h"
#include "game/vfx/bar_fill.h"
#include "game/vfx/particles_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"
#include "game/weapons/weapon.h"
#include "sim/battle_fixture.h"
#include "sim/ridge_armament.h"

namespace pg {
namespace {

constexpr int kRidgeHeight = 6;

class BattleEffectsGl : public test::BattleGlFixture {
 protected:
  void Arm() {
    battle->Equip({"Pebble Popper", "Boomber", "Sizzle Beam", "Storm Spitter"});
    battle->ChooseLevel(ridge::kLevel);
    // The backdrop fits the board, as at a battle's start.
    EnvironmentController* env = EnvironmentController::Instance();
    env->MoveToBuildingSetupPosition(kRidgeHeight);
    env->TweenMiddleScale(kRidgeHeight - 1, Ease::OutQuad);
    for (const ridge::Piece& p : ridge::kChain) battle->Place(p.id, p.cell);
    const int stacks[] = {1, 0, 2, 1, 1, 0, 1, 1};
    for (size_t i = 0; i < std::size(ridge::kWeapons); ++i) {
      Weapon& w = battle->PlaceWeapon(ridge::kWeapons[i].id, ridge::kWeapons[i].cell);
      while (w.stackedWeapons < stacks[i]) w.AddStackedWeapon(w.totalStackedWeapons);
    }
    ASSERT_TRUE(battle->RunUntil(
        [&] {
          return std::all_of(std::begin(ridge::kWeapons), std::end(ridge::kWeapons),
                             [&](const ridge::Piece& p) { return battle->IsFed(p.cell); });
        },
        60 * 30));
  }

  // Enemies last long enough for their bars to show a few hits.
  void Toughen() {
    for (Enemy* e : battle->LivingEnemies())
      if (e->GetMaxHealth() < 400) e->health()->Init(e->GetMaxHealth() * 12);
  }

  template <class T>
  std::vector<T*> Shown() const {
    return VFXElementPool::instance()->gameObject().GetComponentsInChildren<T>();
  }
  int DroppedBars() const {
    int n = 0;
    for (HealthBar* bar : Shown<EnemyNormalHealthBar>()) n += bar->colouredBar->value() < 0.9f;
    return n;
  }
  static int Particles(TypeOfParticleToEmit type) {
    return ParticlesController::instance()->SystemFor(type)->particleCount();
  }
};

TEST_F(BattleEffectsGl, AWaveShowsExplosionsSparksHealthBarsAndDamageNumbers) {
  Arm();
  battle->StartWave();
  battle->wallHealth().Init(1 << 20);
  bool ready = false;
  for (int frame = 0; frame < 60 * 60 && !ready; ++frame) {
    RenderFrame();
    ready = Particles(TypeOfParticleToEmit::BombExplode) >= 12 &&
            Particles(TypeOfParticleToEmit::OnHit) > 0 && DroppedBars() >= 3 &&
            Shown<DamageParticle>().size() >= 3;
    Toughen();
  }
  ASSERT_TRUE(ready) << "explosion " << Particles(TypeOfParticleToEmit::BombExplode) << ", sparks "
                     << Particles(TypeOfParticleToEmit::OnHit) << ", bars " << DroppedBars() << ", numbers "
                     << Shown<DamageParticle>().size();
  SaveScreenshot("battle-effects.png", kWholeFrame, -6.5f);  // down to the backdrop's foot
}

}  // namespace
}  // namespace pg
