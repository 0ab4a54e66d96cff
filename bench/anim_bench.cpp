// Cost of one frame of the animator system: N animated objects, each playing a
// looping clip with three transform tracks (one on a child) and an event.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/content/prefab_factory.h"
#include "engine/core/engine.h"
#include "engine/service/current_services.h"
#include "game/content/content_database.h"
#include "game/content/content_loader.h"
#include "game/scene/game_animation.h"
#include "game/scene/game_components.h"

namespace pg {
namespace {

std::shared_ptr<AnimatorController> LoopingController() {
  auto clip = std::make_shared<AnimClip>();
  clip->name = "bob";
  clip->length = 1;
  auto track = [](std::string path, AnimProperty property, Color a, Color b) {
    return AnimTrack{std::move(path), property, {0, 0.5f, 1}, {a, b, a}, {}};
  };
  clip->tracks.push_back(track("Body", AnimProperty::Position, {0, 0, 0, 0}, {0, 0.2f, 0, 0}));
  clip->tracks.push_back(track("Body", AnimProperty::Scale, {1, 1, 1, 0}, {1.1f, 0.9f, 1, 0}));
  clip->tracks.push_back(track("", AnimProperty::Rotation, {0, 0, -5, 0}, {0, 0, 5, 0}));
  clip->events.push_back({0.5f, "Bench.Tick", 1});
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back({"bob", clip, true, 1});
  return controller;
}

void BM_AdvanceAnimators(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  AnimatorSystem& system = GetService<AnimatorSystem>();
  int ticks = 0;
  system.operations().Register("Bench.Tick", [&ticks](GameObject&, const AnimArgument&) { ++ticks; });
  const auto controller = LoopingController();
  for (int64_t i = 0; i < state.range(0); ++i) {
    GameObject& root = scene.CreateObject("animated");
    scene.CreateObject("Body", &root);
    Animator& animator = root.AddComponent<Animator>(controller);
    animator.SetSpeed(1.0f + static_cast<float>(i % 5) * 0.1f);  // spread the event frames
  }
  for (auto _ : state) system.Advance(1.0f / 60);
  benchmark::DoNotOptimize(ticks);
  state.counters["animators"] = static_cast<double>(system.activeCount());
}
BENCHMARK(BM_AdvanceAnimators)->Arg(300)->Arg(1000);

}  // namespace
}  // namespace pg

namespace pg {
namespace {

// The same frame with the shipped enemy rig: N copies of a melee enemy's visual
// walking (twelve tracks on six parts), from the real templates and clips.
void BM_AdvanceEnemyRigs(benchmark::State& state) {
  static const ContentLoadResult content = LoadContent(PG_ASSETS_DIR);
  const EnemyPrefab* info = content.content->Find<EnemyPrefab>("prefabs/enemies/humans/humans_melee");
  if (!info) {
    state.SkipWithError("no humans_melee template");
    return;
  }
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  AnimatorSystem& system = GetService<AnimatorSystem>();
  RegisterGameAnimOperations(system.operations());
  GameObject& root = BuildTemplate(scene, *info->record, GameComponents());
  BindTemplateAnimators(root, info->animators);
  const GameObject& visual = *PrefabContext(root).Find("Visual");
  for (int64_t i = 0; i < state.range(0); ++i) {
    Animator* animator = scene.Instantiate(visual).GetComponentInChildren<Animator>();
    animator->SetBool("Moving", true);
    animator->SetSpeed(1.0f + static_cast<float>(i % 5) * 0.1f);
  }
  system.Advance(1.0f / 60);  // into the walk
  for (auto _ : state) system.Advance(1.0f / 60);
  state.counters["animators"] = static_cast<double>(system.activeCount());
}
BENCHMARK(BM_AdvanceEnemyRigs)->Arg(300)->Arg(1000);

}  // namespace
}  // namespace pg
