#pragma once
// Engine: the frame loop, its scenes and its services. One engine is current at a
// time (the game's, or a test's); Engine::Current() returns it, and code below the
// engine reaches the current one's services through current_services.h.
//
// Frame order: input, fixed steps of 0.02 s scaled time (physics, FixedUpdate,
// contact callbacks), Start of new components, tweens, Update, routines,
// LateUpdate, render, deferred destruction, frame end. Around the scene passes the
// frame calls its modules (engine_module.h); the engine's own pointer, physics,
// tweens and routines are added at construction, in that order.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/scene.h"
#include "engine/object/scene_singletons.h"
#include "engine/random/random.h"
#include "engine/service/engine_module.h"
#include "engine/service/service_registry.h"
#include "engine/time/time.h"

namespace pg {

class AnimatorSystem;
class NavSystem;
class PhysicsWorld;
class Pointer;
class PointerRouter;
class RoutineScheduler;
class TweenEngine;

class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Advances one frame by realDelta seconds of wall-clock time.
  void Frame(float realDelta);

  Time& time() { return time_; }
  Random& random() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random);
  RoutineScheduler& routines() { return *routines_; }
  TweenEngine& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }
  Pointer& pointer() { return *pointer_; }
  // Services of this engine, by type; modules find one another here. It holds the
  // Engine, Time, Random, RoutineScheduler, TweenEngine, PhysicsWorld, Pointer and
  // PointerRouter.
  ServiceRegistry& services() { return services_; }
  // Scene singletons (the game's controllers) of this engine, by type.
  SceneSingletons& singletons() { return singletons_; }

  // Scenes, in load order. The first one created is the active scene until changed.
  Scene& CreateScene(std::string name);
  void UnloadScene(Scene& scene);
  Scene& activeScene() { return *active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& s : scenes_)
      if (T* t = s->FindObjectOfType<T>(includeInactive)) return t;
    return nullptr;
  }
  // Destroys an object or component of any scene at the end of the frame.
  void Destroy(GameObject& object) { object.scene()->Destroy(object); }
  void Destroy(Component& component) { component.gameObject().scene()->Destroy(component); }

  // Modules run at each phase in the order they were added; not owned.
  void AddModule(EngineModule& module) { modules_.push_back(&module); }
  // Before every other module: for the platform's event pump, so the input read
  // in the same frame already sees this frame's events.
  void AddModuleFirst(EngineModule& module) { modules_.insert(modules_.begin(), &module); }
  void RemoveModule(EngineModule& module);

  // Raised with true when the game goes to the background (minimised, focus lost,
  // about to quit) and false when it returns. Savers flush on true.
  Event<bool> onApplicationPause;
  void NotifyPause(bool paused) { onApplicationPause.Raise(paused); }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  ServiceRegistry services_;
  SceneSingletons singletons_;
  Time time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenEngine> tweens_;
  std::unique_ptr<AnimatorSystem> animators_;
  std::unique_ptr<Pointer> pointer_;
  std::unique_ptr<PointerRouter> router_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<NavSystem> nav_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Scene>> unloading_;
  Scene* active_ = nullptr;
  std::vector<EngineModule*> modules_;
  ServiceRegistry* previous_ = nullptr;  // current before this engine was made
  bool quitRequested_ = false;
};

}  // namespace pg
