#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/input/pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_engine.h"

namespace pg {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(uint64_t seed)
    : random_(std::make_unique<Random>(seed)),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      tweens_(std::make_unique<TweenEngine>()),
      pointer_(std::make_unique<Pointer>()),
      physics_(std::make_unique<PhysicsWorld>()),
      previous_(gCurrent) {
  gCurrent = this;
  // Input first: it must be read before anything else runs in a frame.
  AddModule(*pointer_);
  AddModule(*physics_);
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
  gCurrent = previous_;
}

Engine& Engine::Current() {
  assert(gCurrent && "no engine is running");
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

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
  Engine* outer = gCurrent;
  gCurrent = this;
  time_.BeginFrame(realDelta);
  for (auto* m : modules_) m->OnInput();

  auto eachScene = [&](auto&& fn) {
    for (size_t i = 0; i < scenes_.size(); ++i) fn(*scenes_[i]);
  };
  eachScene([](Scene& s) { s.RunPendingStarts(); });
  time_.RunFixedSteps([&] {
    for (auto* m : modules_) m->OnPhysicsStep(Time::kFixedDeltaTime);
    eachScene([](Scene& s) { s.FixedUpdate(); });
    for (auto* m : modules_) m->OnAfterFixedUpdate();
  });
  eachScene([](Scene& s) { s.RunPendingStarts(); });
  tweens_->Advance(time_.deltaTime(), time_.unscaledDeltaTime());
  eachScene([](Scene& s) { s.Update(); });
  routines_->ResumeAll();
  eachScene([](Scene& s) { s.LateUpdate(); });
  for (auto* m : modules_) m->OnRender();
  eachScene([](Scene& s) { s.FlushDestroyed(); });
  unloading_.clear();
  for (auto* m : modules_) m->OnFrameEnd();
  gCurrent = outer;
}

}  // namespace pg
