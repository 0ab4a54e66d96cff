// Cost of one frame of the tween engine with the game's reserved load of live
// tweens: 500 transform moves and value tweens, endless so they stay alive.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_engine.h"

namespace pg {
namespace {

void BM_Advance500Tweens(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  engine.tweens().SetCapacity(500, 100);
  std::vector<float> values(250, 0);
  for (int i = 0; i < 250; ++i) {
    GameObject& g = scene.CreateObject("mover");
    tween::Move(g.transform(), {static_cast<float>(i), 5, 0}, 1.0f + static_cast<float>(i % 7) * 0.1f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (float& v : values)
    tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.8f).SetLoops(-1, LoopType::Restart);
  for (auto _ : state) {
    engine.tweens().Advance(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_Advance500Tweens);

// The same load built from sequences: 100 sequences of 5 tweens each.
void BM_Advance100Sequences(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  for (int i = 0; i < 100; ++i) {
    GameObject& g = scene.CreateObject("seq");
    Transform& t = g.transform();
    Sequence s = tween::MakeSequence();
    s.Append(tween::Move(t, {1, 0, 0}, 0.3f)).Join(tween::Scale(t, 1.2f, 0.3f));
    s.Append(tween::Rotate(t, {0, 0, 90}, 0.3f)).Append(tween::PunchScale(t, {0.2f, 0.2f, 0}, 0.2f));
    s.Append(tween::Jump(t, {0, 0, 0}, 1, 1, 0.4f)).AppendCallback([] {});
    s.SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) engine.tweens().Advance(1.0f / 60, 1.0f / 60);
  state.counters["sequences"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_Advance100Sequences);

}  // namespace
}  // namespace pg
