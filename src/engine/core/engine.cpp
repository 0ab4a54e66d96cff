#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/animator_system.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_router.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_world.h"
#include "engine/routine/routine.h"
#include "engine/service/current_services.h"
#include "engine/tween/tween_engine.h"

namespace pg {

Engine::Engine(uint64_t seed)
    : random_(std::make_unique<Random>(seed)),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      tweens_(std::make_unique<TweenEngine>(time_)),
      animators_(std::make_unique<AnimatorSystem>(time_)),
      pointer_(std::make_unique<Pointer>()),
      router_(std::make_unique<PointerRouter>(*pointer_)),
      physics_(std::make_unique<PhysicsWorld>()),
      nav_(std::make_unique<NavSystem>(time_)),
      previous_(ExchangeCurrentServices(&services_)) {
  services_.Provide(*this);
  services_.Provide(time_);
  services_.Provide(*random_);
  services_.Provide(*routines_);
  services_.Provide(*tweens_);
  services_.Provide(*animators_);
  services_.Provide(*pointer_);
  services_.Provide(*router_);
  services_.Provide(*physics_);
  // Input first: it must be read before anything else runs in a frame. Tweens
  // advance before Update and routines resume after it, each in its own phase.
  AddModule(*pointer_);
  AddModule(*router_);  // hands the frame's presses to the UI or the world before Update
  AddModule(*physics_);
  AddModule(*tweens_);
  AddModule(*animators_);
  AddModule(*routines_);
  services_.Provide(*nav_);
  AddModule(*nav_);
}

Engine::~Engine() {
  // Tweens first: their OnKill callbacks may still reach the objects they animate.
  tweens_->KillAll();
  // Last loaded first; a scene leaves the list before it is torn down, so
  // OnDestroy code that looks at or unloads scenes never sees a half-dead one.
  while (!scenes_.empty()) {
    std::unique_ptr<Scene> scene = std::move(scenes_.back());
    scenes_.pop_back();
    active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    scene.reset();
  }
  unloading_.clear();
  routines_->StopAll();
  ExchangeCurrentServices(previous_);
}

Engine& Engine::Current() {
  Engine* engine = FindService<Engine>();
  assert(engine && "no engine is running");
  return *engine;
}

bool Engine::HasCurrent() { return FindService<Engine>() != nullptr; }

void Engine::SetRandom(std::unique_ptr<Random> random) {
  random_ = std::move(random);
  services_.Provide(*random_);
}

Scene& Engine::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  scenes_.back()->onComponentDeactivated = [this](Component& c) { routines_->StopAll(c); };
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

void Engine::UnloadScene(Scene& scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  singletons_.ForgetScene(scene);
  // Kept until the frame ends so code running now can finish with it.
  unloading_.push_back(std::move(*it));
  scenes_.erase(it);
  if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void Engine::RemoveModule(EngineModule& module) {
  modules_.erase(std::remove(modules_.begin(), modules_.end(), &module), modules_.end());
}

void Engine::Frame(float realDelta) {
  ServiceRegistry* outer = ExchangeCurrentServices(&services_);
  // By index: a phase may add modules or scenes (a scene built at frame end).
  auto eachModule = [&](auto&& fn) {
    for (size_t i = 0; i < modules_.size(); ++i) fn(*modules_[i]);
  };
  auto eachScene = [&](auto&& fn) {
    for (size_t i = 0; i < scenes_.size(); ++i) fn(*scenes_[i]);
  };

  time_.BeginFrame(realDelta);
  eachModule([](EngineModule& m) { m.OnInput(); });
  eachScene([](Scene& s) { s.RunPendingStarts(); });
  time_.RunFixedSteps([&] {
    eachModule([](EngineModule& m) { m.OnPhysicsStep(Time::kFixedDeltaTime); });
    eachScene([](Scene& s) { s.FixedUpdate(); });
    eachModule([](EngineModule& m) { m.OnAfterFixedUpdate(); });
  });
  eachScene([](Scene& s) { s.RunPendingStarts(); });
  eachModule([](EngineModule& m) { m.OnUpdate(); });
  eachScene([](Scene& s) { s.Update(); });
  eachModule([](EngineModule& m) { m.OnLateUpdate(); });
  eachScene([](Scene& s) { s.LateUpdate(); });
  eachModule([](EngineModule& m) { m.OnRender(); });
  eachScene([](Scene& s) { s.FlushDestroyed(); });
  unloading_.clear();
  eachModule([](EngineModule& m) { m.OnFrameEnd(); });
  ExchangeCurrentServices(outer);
}

}  // namespace pg
