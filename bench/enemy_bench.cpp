// Cost of one whole engine frame of a wave on the game scene built from the
// shipped content: N authored humans (melee and archers, half each) spawned by the
// wave controller's own routine jump in, walk down to the wall with avoidance,
// animate through their authored clips and strike the wall on their clip events.
// No weapons fire, and the wall has hit points to spare, so the wave holds. One
// run is 25 s of the wave, frame by frame: the last jump-ins, the walk, the
// crush at the wall and the attacks; the figure is the average frame. Timing starts
// once the spawn routine has put the whole wave out.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/core/engine.h"
#include "game/content/level_data.h"
#include "game/content/wave_archetype.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

constexpr int kFrames = 60 * 25;
constexpr int kMeadow = 1;  // a level of humans
constexpr int kToughWall = 1 << 28;

class Wave {
 public:
  explicit Wave(int count) {
    // The whole wave out within a second, in batches, so the field holds all of it.
    EnemyGroupArchetype group;
    group.entries = {{EnemyType::Melee, 1}, {EnemyType::Ranged, 1}};
    group.delayBetweenEnemies = 0.05f;
    group.numOfEnemiesSpawnAtTheSameTime = 20;
    archetype_.groups = {group};
    battle_.ChooseLevel(kMeadow);
    level_ = *battle_.level();
    level_.waves.front() = {&archetype_, count};
    battle_.waves().Setup(&level_);
    battle_.StartWave();
    battle_.wallHealth().Init(kToughWall);
    // Timing starts once the whole wave is out, the first of it already walking.
    battle_.RunUntil([&] { return !battle_.waves().isSpawning(); }, 60 * 60);
  }

  void Frame() { battle_.RunFrames(); }
  bool WallStands() const { return battle_.wallHealth().currentHP > 0; }
  int WallDamage() const { return kToughWall - battle_.wallHealth().currentHP; }
  int Living() const { return static_cast<int>(battle_.LivingEnemies().size()); }

 private:
  bench::QuietLog quiet_;
  bench::TempDataFolder data_;
  Engine engine_{7};  // flushes its saves into data_ as it goes
  ScriptedBattle battle_{engine_, bench::Content()};
  WaveArchetypeSO archetype_;
  LevelDataSO level_;
};

void BM_EnemyWaveFrame(benchmark::State& state) {
  Wave wave(static_cast<int>(state.range(0)));
  const int damageBefore = wave.WallDamage();
  double living = 0;
  for (auto _ : state) {
    wave.Frame();
    living += wave.Living();
  }
  if (!wave.WallStands()) state.SkipWithError("the wall fell");
  if (wave.WallDamage() == damageBefore) state.SkipWithError("nobody struck the wall");
  state.counters["enemies"] = living / static_cast<double>(state.iterations());
  state.counters["wall_damage"] = wave.WallDamage() - damageBefore;  // the strikes that landed
}
BENCHMARK(BM_EnemyWaveFrame)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
