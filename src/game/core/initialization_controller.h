#pragma once
// InitializationController: the one start-up component of the game scene. At its
// start it initialises the controllers of its order, one by one, then runs its
// finishing step (the game enters its menu there). The composition root sets both.
// A controller it found missing (none in the scene, or only on inactive objects)
// is not searched for again until one of its kind is enabled: code that reaches a
// missing controller at every shot must not search the whole scene and log its
// absence each time.
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/object/component.h"
#include "engine/object/transient.h"
#include "game/core/controller_list.h"
#include "game/core/tov_log.h"

namespace pg {

class InitializationController final : public ComponentOf<InitializationController> {
 public:
  // Scene values.
  TovLog::LogLevel logLevel = TovLog::LogLevel::INFO;
  std::span<const ControllerSlot> order;  // must outlive the component
  void (*finish)(InitializationController&) = nullptr;

  // This engine's start-up controller, or null.
  static InitializationController* Instance() {
    return Engine::HasCurrent() ? Engine::Current().singletons().Find<InitializationController>() : nullptr;
  }
  bool hasError() const { return hasError_; }

  // Initialises controller T out of turn (reached through its Instance()).
  template <class T>
  void InitSpecificController() {
    InitSpecific(ControllerKey<T>());
  }

  // A controller of kind T was enabled: the next request for T searches again.
  template <class T>
  void ForgetMissing() {
    std::erase(misses_, static_cast<const void*>(ControllerKey<T>()));
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitSpecific(const void* key);
  void Init(const ControllerSlot& slot, bool initSpecific);
  void RememberMissing(const void* key);
  bool KnownMissing(const void* key) const;

  bool hasError_ = false;
  bool isPrimary_ = false;
  Transient<std::vector<const void*>> misses_;  // keys of the controllers found missing
};

}  // namespace pg
