// One engine frame of the heaviest fire the content allows, on the game scene
// built from the authored content: the ridge board's eight weapon cells armed
// with every shipped weapon and a second storm spitter (ridge_armament.h), each
// stacked to the top (Legendary, sixteen merged) and fed by the liquid, firing at a horde of
// 200 authored enemies that stand their ground at the wall. The storm spitters
// burst without pause. The argument is the number of projectiles in flight:
// before every frame, storm pebbles are launched over the storm's arc from the
// weapons until that many are out, so the count holds while shots hit and end
// (0: only what the weapons fire themselves).
// The enemies have hit points to spare and the wall cannot fall, so the count of
// enemies holds too. Counters: what was on the field, and the pebbles launched
// per frame to hold the count (their launch is inside the timed frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "game/content/content_database.h"
#include "game/content/content_loader.h"
#include "game/content/level_data.h"
#include "game/content/wave_archetype.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/shooter_controller.h"
#include "game/weapons/shooter_kinds.h"
#include "game/weapons/storm_pebble_projectile.h"
#include "game/weapons/weapon.h"
#include "sim/ridge_armament.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

constexpr int kEnemies = 200;
constexpr int kToughHP = 1 << 28;  // outlasts any run of the benchmark

using bench::Content;
using bench::QuietLog;
using bench::TempDataFolder;
using ridge::Piece;

class HeavyFire {
 public:
  HeavyFire() {
    battle_.Equip({"Pebble Popper", "Boomber", "Sizzle Beam", "Storm Spitter"});
    battle_.ChooseLevel(ridge::kLevel);
    for (const Piece& p : ridge::kChain) battle_.Place(p.id, p.cell);
    for (const Piece& p : ridge::kWeapons) {
      Weapon& w = battle_.PlaceWeapon(p.id, p.cell);
      while (w.stackedWeapons < Weapon::kMaxStackHeight) w.AddStackedWeapon(w.totalStackedWeapons);
      weapons_.push_back(&w);
      if (auto* storm = dynamic_cast<StormSpitterr*>(w.shooter.TryGet())) storms_.push_back(storm);
    }
    // The liquid runs down the chain; only fed weapons fire.
    auto fed = [&](const Piece& p) { return battle_.IsFed(p.cell); };
    allFed_ = battle_.RunUntil(
        [&] { return std::all_of(std::begin(ridge::kWeapons), std::end(ridge::kWeapons), fed); }, 60 * 30);

    // The level as authored, its first wave a horde of 200.
    level_ = *battle_.level();
    level_.waves.front() = {Content().Find<WaveArchetypeSO>("horde_finale"), kEnemies};
    battle_.waves().Setup(&level_);
    battle_.StartWave();
    battle_.wallHealth().Init(kToughHP);
    // Until the whole horde is out and has walked down to the wall.
    battle_.RunUntil([&] { return Toughen() == kEnemies && !battle_.waves().isSpawning(); }, 60 * 120);
    for (int i = 0; i < 60 * 15; ++i) {
      battle_.RunFrames();
      Toughen();
    }
    pool_ = PoolController::Instance()->GetPoolManager<ProjectilePool>();
  }

  // Launches pebbles until `inFlight` are out, then runs one frame; returns the
  // pebbles launched.
  int Frame(size_t inFlight) {
    int launched = 0;
    if (pool_) {
      Random& rng = battle_.engine().random();
      const StormSpitterr& storm = *storms_.front();
      while (pool_->liveCount() < inFlight) {
        auto* p = pool_->Get<StormPebbleProjectile>();
        if (!p) break;
        p->onProjectileHit = [](BookedShot&, Enemy*) {};
        const Weapon& from = *weapons_[static_cast<size_t>(launched) % weapons_.size()];
        const float angle = rng.Range(storm.angleMin, storm.angleMax) * math::kDeg2Rad;
        p->FireInDirection({std::cos(angle), std::sin(angle)}, from.transform().position().xy(), storm.damage,
                           from.rarity, true);
        ++launched;
      }
    }
    // A storm that ends its burst is full again at once.
    for (StormSpitterr* s : storms_)
      if (!s->IsBursting()) {
        s->chargeProgress = 1;
        s->charging = false;
        s->currentState = Shooter::State::Charged;
      }
    battle_.RunFrames();
    return launched;
  }

  bool InBattle() const { return battle_.InBattle(); }
  // Every weapon of the armament fed and taking part in the wave.
  bool FullyArmed() const {
    return allFed_ && battle_.shooters().weapons.size() == std::size(ridge::kWeapons);
  }
  int LivingEnemies() const { return static_cast<int>(battle_.LivingEnemies().size()); }
  size_t LiveProjectiles() const { return battle_.LiveProjectiles(); }
  bool BeamOut() const {
    for (const Weapon* w : weapons_)
      if (auto* laser = dynamic_cast<const LaserShooter*>(w->shooter.TryGet()); laser && laser->laserFiring)
        return true;
    return false;
  }

 private:
  // Gives every enemy out its tough hit points; returns the living count.
  int Toughen() {
    int living = 0;
    for (Enemy* e : battle_.LivingEnemies()) {
      if (e->GetMaxHealth() < kToughHP) e->health()->Init(kToughHP);
      ++living;
    }
    return living;
  }

  QuietLog quiet_;
  TempDataFolder data_;
  Engine engine_{7};  // flushes its saves into data_ as it goes
  ScriptedBattle battle_{engine_, Content()};
  LevelDataSO level_;
  std::vector<Weapon*> weapons_;
  std::vector<StormSpitterr*> storms_;
  ProjectilePool* pool_ = nullptr;
  bool allFed_ = false;
};

void BM_HeavyFireFrame(benchmark::State& state) {
  const auto inFlight = static_cast<size_t>(state.range(0));
  HeavyFire fire;
  for (int i = 0; i < 120; ++i) fire.Frame(inFlight);  // the count settles
  long launched = 0, beamFrames = 0;
  double inFlightAfter = 0;
  for (auto _ : state) {
    launched += fire.Frame(inFlight);
    inFlightAfter += static_cast<double>(fire.LiveProjectiles());
    beamFrames += fire.BeamOut() ? 1 : 0;
  }
  if (!fire.FullyArmed()) state.SkipWithError("not every weapon was fed and in the wave");
  if (!fire.InBattle() || fire.LivingEnemies() != kEnemies) state.SkipWithError("the battle did not hold");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["enemies"] = fire.LivingEnemies();
  state.counters["in_flight_after"] = inFlightAfter / frames;
  state.counters["launched/frame"] = static_cast<double>(launched) / frames;
  state.counters["beam_share"] = static_cast<double>(beamFrames) / frames;
}
BENCHMARK(BM_HeavyFireFrame)
    ->ArgName("projectiles")
    ->Arg(0)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
