// Cost of one whole engine frame of a wave: N enemies spawned by the wave
// controller walk down to the wall with avoidance, animate (a looping walk clip
// with a track, an attack clip with its hit event) and attack in their loops,
// while the controller runs its targetable line. The figure is the average over
// 25 s of a wave: the jump-in, the walk, the crush at the wall and the attacks.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/sprite_renderer.h"
#include "engine/service/current_services.h"
#include "game/content/enemy_data.h"
#include "game/content/level_data.h"
#include "game/content/prefab_holder.h"
#include "game/content/wave_archetype.h"
#include "game/enemies/animation_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/wall_controller.h"

namespace pg {
namespace {

constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const AnimatorController> EnemyAnimator() {
  auto walk = std::make_shared<AnimClip>();
  walk->name = "Walk";
  walk->length = 0.5f;
  walk->tracks.push_back(
      {"Body", AnimProperty::Rotation, {0, 0.25f, 0.5f}, {{0, 0, -6, 1}, {0, 0, 6, 1}, {0, 0, -6, 1}}, {}});
  auto attack = std::make_shared<AnimClip>();
  attack->name = "Attack";
  attack->length = 0.6f;
  attack->tracks.push_back(
      {"Body", AnimProperty::Position, {0, 0.3f, 0.6f}, {{0, 0, 0, 1}, {0, -0.2f, 0, 1}, {0, 0, 0, 1}}, {}});
  attack->events.push_back({0.3f, "AnimationTrigger.Trigger", {}});

  auto c = std::make_shared<AnimatorController>();
  for (const char* name : {"Moving", "Attacking", "Stunned", "Died"})
    c->parameters.push_back({name, AnimParamType::Bool, 0});
  for (const char* name : {"Hit", "Attack", "Die", "Idle"})
    c->parameters.push_back({name, AnimParamType::Trigger, 0});
  c->states.push_back({"Walk", walk, true, 1});
  c->states.push_back({"Attack", attack, true, 1});
  const int attacking = c->FindParameter("Attacking");
  c->transitions.push_back({0, 1, {{attacking, AnimConditionMode::If, 0}}, false, 1});
  c->transitions.push_back({1, 0, {{attacking, AnimConditionMode::IfNot, 0}}, false, 1});
  return c;
}

struct Battle {
  ScopedLogCapture quiet;  // the set-up's expected complaints (no content, no cards)
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  EnemyDataSO stats;
  EnemyPrefab info;
  std::deque<EnemyTemplate> templates;
  WaveArchetypeSO archetype;
  LevelDataSO level;
  EnemyWaveController* waves = nullptr;

  explicit Battle(int count) {
    GetService<AnimatorSystem>().operations().Register("AnimationTrigger.Trigger",
                                                       [](GameObject& g, const AnimArgument&) {
                                                         if (auto* relay = g.GetComponent<AnimationTrigger>())
                                                           relay->Trigger();
                                                       });
    stats.health = 100;
    stats.moveSpeed = 1.6f;
    stats.range = 0.8f;
    stats.attackInterval = 1.2f;

    GameObject& root = scene.CreateObject("Controllers");
    root.SetActive(false);
    PrefabHolder& prefabs = scene.CreateObject("PrefabHolder", &root).AddComponent<PrefabHolder>();
    GameObject& wallObject = scene.CreateObject("Wall", &root);
    WallController& wall = wallObject.AddComponent<WallController>();
    wall.wallTargetTransform = &scene.CreateObject("WallLine", &wallObject);
    wallObject.AddComponent<HealthManager>();
    // The wall sets up only with a stage to show: one of one chunk.
    GameObject& stage = scene.CreateObject("Stage", &wallObject);
    scene.CreateObject("Chunk", &stage).AddComponent<SpriteRenderer>();
    wall.wallLevels = {&stage};
    GameObject& field = scene.CreateObject("EnemyWaveController", &root);
    waves = &field.AddComponent<EnemyWaveController>();
    waves->spawnRange = {6, 4};
    waves->spawnRoot = &scene.CreateObject("Enemies", &field);
    GameObject& spawnLine = scene.CreateObject("SpawnLine", &field);
    spawnLine.transform().SetPosition({0, 12, 0});
    waves->YSpawnTransform = &spawnLine;
    waves->bossYSpawnTransform = &spawnLine;
    GameObject& line = scene.CreateObject("TargetableLine", &field);
    line.transform().SetPosition({0, 10, 0});
    waves->enemyBecomeTargetable = &line;
    root.SetActive(true);
    prefabs.Init();  // no content: the test fills its enemies below
    wall.Init();
    waves->Init();

    GameObject& t = scene.CreateTemplate("Enemy");
    Enemy& e = t.AddComponent<Enemy>();
    e.stats = &stats;
    t.AddComponent<HealthManager>();
    NavAgent& agent = t.AddComponent<NavAgent>();
    agent.radius = 0.3f;
    e.target = &scene.CreateTemplate("Target", &t);
    GameObject& visual = scene.CreateTemplate("Visual", &t);
    visual.AddComponent<AnimationTrigger>();
    visual.AddComponent<Animator>(EnemyAnimator());
    scene.CreateTemplate("Body", &visual);
    info = {EnemyRace::Humans, EnemyType::Melee, &stats, nullptr};
    templates.push_back({&info, &t});
    prefabs.enemies[EnemyRace::Humans] = {&templates.back()};

    EnemyGroupArchetype group;
    group.entries = {{EnemyType::Melee, 1}};
    group.delayBetweenEnemies = 0;
    archetype.groups = {group};
    level.waves = {{&archetype, count}};
  }

  // A fresh wave, run until every enemy is out.
  void Restart() {
    waves->ClearEnemies();
    engine.Frame(kFrame);
    waves->Setup(&level);
    waves->StartSpawning();
    for (int i = 0; i < 190; ++i) engine.Frame(kFrame);
  }
};

void BM_EnemyWaveFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  battle.Restart();
  int frame = 0;
  for (auto _ : state) {
    battle.engine.Frame(kFrame);
    if (++frame == 1500) {
      state.PauseTiming();
      battle.Restart();
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["enemies"] = static_cast<double>(battle.waves->active().size());
}
BENCHMARK(BM_EnemyWaveFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
