// Cost of one headless frame of the battle's effects at their busiest: 200 enemy
// health bars following their enemies (ten hit a frame), about 200 floating
// numbers and 100 flying coins on show, topped up as they finish, and a burst of
// each particle kind every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "game/enemies/health_bar.h"
#include "game/enemies/health_manager.h"
#include "game/scene/particles_scene.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/screens/currency_panel.h"
#include "game/vfx/coin_particle.h"
#include "game/vfx/particles_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

constexpr int kBars = 200;
constexpr int kNumbersPerFrame = 7;  // each lives 0.5 s: about 200 on show
constexpr int kCoinsEvery = 3;       // frames per four coins; each lives about 1.3 s: about 100

void BM_EffectsFrame(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  GameObject& root = scene.CreateObject("Effects");
  root.SetActive(false);
  VFXElementPool& pool = AddVfxElementPool(scene, root);
  ParticlesController& particles = AddParticles(scene, root);
  GameObject& panelObject = scene.CreateObject("CurrencyPanel", &root);
  GameObject& icon = scene.CreateObject("CoinIcon", &panelObject);
  icon.transform().SetPosition({-2.2f, 9.6f, 0});
  panelObject.AddComponent<CurrencyPanel>().items = {{CurrencyType::Coin, &icon}};
  root.SetActive(true);

  std::vector<HealthManager*> enemies;
  for (int i = 0; i < kBars; ++i) {
    GameObject& enemy = scene.CreateObject("Enemy");
    enemy.transform().SetPosition({static_cast<float>(i % 20) * 0.6f - 6, static_cast<float>(i / 20), 0});
    HealthManager& hm = enemy.AddComponent<HealthManager>();
    hm.Init(1000000);
    GameObject& anchor = scene.CreateObject("HealthBarPoint", &enemy);
    anchor.transform().SetLocalPosition({0, 0.8f, 0});
    hm.healthBarPosition = &anchor;
    pool.Get<EnemyNormalHealthBar>()->Init(&hm);
    enemies.push_back(&hm);
  }
  int frame = 0;
  auto step = [&] {
    for (int i = 0; i < 10; ++i) enemies[static_cast<size_t>((frame * 10 + i) % kBars)]->TakeDamage(1);
    for (HealthManager* hm : enemies)
      hm->transform().SetPosition(hm->transform().position() + Vec3{0, -0.01f, 0});
    for (int i = 0; i < kNumbersPerFrame; ++i)
      pool.Get<DamageParticle>()->Init("12", {static_cast<float>(i) - 3, 4}, Color::White(), 50);
    if (frame % kCoinsEvery == 0)
      for (int i = 0; i < 4; ++i) pool.Get<CoinParticle>()->Init(3, {static_cast<float>(i), 3});
    const Vec3 at{static_cast<float>(frame % 7) - 3, 5, 0};
    particles.PlayAt(TypeOfParticleToEmit::BombExplode, at, {}, 1.5f);
    particles.PlayAtWithRarity(TypeOfParticleToEmit::OnHit, Rarity::Epic, 1, at, {}, 0);
    particles.PlayAtWithRarity(TypeOfParticleToEmit::Merge, Rarity::Rare, 2, at, {}, 0);
    engine.Frame(1.0f / 60);
    ++frame;
  };
  for (int i = 0; i < 180; ++i) step();  // into the steady state
  for (auto _ : state) step();
  state.counters["numbers"] =
      static_cast<double>(pool.gameObject().GetComponentsInChildren<DamageParticle>().size());
  state.counters["coins"] =
      static_cast<double>(pool.gameObject().GetComponentsInChildren<CoinParticle>().size());
  state.counters["bars"] =
      static_cast<double>(pool.gameObject().GetComponentsInChildren<EnemyNormalHealthBar>().size());
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
