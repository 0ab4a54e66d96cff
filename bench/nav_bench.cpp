// Cost of one frame of steering: a crowd walking toward a line (the way enemies
// walk to the wall) with avoidance on, for crowds of 100, 300 and 1,000. The
// agents start in a block and share a few goal points, so they press together
// at the line and avoidance does real work; the figure is the average over a
// long walk, arrivals and jostling included.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_system.h"
#include "engine/object/transform.h"
#include "engine/service/current_services.h"

namespace pg {
namespace {

struct Crowd {
  Engine engine;
  Scene& scene = engine.CreateScene("bench");
  std::vector<NavAgent*> agents;

  explicit Crowd(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& g = scene.CreateObject("enemy");
      g.transform().SetPosition(
          {static_cast<float>(i % 30) * 0.6f - 9, 20 + static_cast<float>(i / 30) * 0.6f, 0});
      NavAgent& agent = g.AddComponent<NavAgent>();
      agent.speed = 1.5f + static_cast<float>(i % 5) * 0.2f;
      agent.radius = 0.35f;
      agent.priority = i % 3;
      agents.push_back(&agent);
    }
    Restart();
  }
  // Back to the start block, heading for the line again.
  void Restart() {
    for (size_t i = 0; i < agents.size(); ++i) {
      NavAgent& agent = *agents[i];
      agent.Warp({static_cast<float>(i % 30) * 0.6f - 9, 20 + static_cast<float>(i / 30) * 0.6f});
      agent.SetDestination({static_cast<float>(i % 12) * 1.5f - 8.25f, 0});
    }
  }
};

void BM_NavFrameWalkingToLine(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  NavSystem& nav = crowd.engine.services().Get<NavSystem>();
  int frame = 0;
  for (auto _ : state) {
    nav.Advance(1.0f / 60);
    // About 25 s of walking per round, the arrivals and the crush at the line included.
    if (++frame == 1500) {
      state.PauseTiming();
      crowd.Restart();
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["agents"] = static_cast<double>(nav.agentCount());
}
BENCHMARK(BM_NavFrameWalkingToLine)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
