#pragma once
// MonoSingleton<T>: base of every controller. The start-up controller calls Init()
// in the fixed order; code that reaches Instance() earlier initialises the
// controller on the spot. Set-up goes into OnInitialized(), which runs once.
// The instance lives in the current engine's scene singletons: it reads as absent
// once the controller is destroyed or its scene unloaded, and a later Instance()
// then initialises a replacement. A controller the start-up controller found
// missing reads as absent without a new search until one of its kind is enabled.
#include <memory>

#include "engine/core/engine.h"
#include "engine/object/component.h"
#include "game/core/initializable.h"
#include "game/core/initialization_controller.h"
#include "game/core/tov_log.h"

namespace pg {

template <class T>
class MonoSingleton : public Component, public IInitializable {
 public:
  // The initialised controller, or null when it is missing, failed, or the
  // start-up controller does not exist yet.
  static T* Instance() {
    if (!Engine::HasCurrent()) return nullptr;
    SceneSingletons& singletons = Engine::Current().singletons();
    if (!singletons.Find<T>())
      if (InitializationController* init = singletons.Find<InitializationController>())
        init->template InitSpecificController<T>();
    return singletons.Find<T>();
  }
  static bool IsInitialized() { return Engine::HasCurrent() && Engine::Current().singletons().Find<T>(); }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }

  void Init() override {
    SceneSingletons& singletons = Engine::Current().singletons();
    if (singletons.Find<T>()) {
      TovLog::LogWarning(TypeName() + " is already Initilized!", this);
      return;
    }
    // Stored before the set-up, so code it calls already reaches this controller.
    singletons.Set(static_cast<T&>(*this));
    OnInitialized();
    TovLog::Log(TypeName() + " initialization successful!", this);
  }

 protected:
  virtual void OnInitialized() = 0;
  // Enabled, it can be found: the start-up controller searches for its kind again.
  void OnEnable() override {
    if (!Engine::HasCurrent()) return;
    if (InitializationController* init = Engine::Current().singletons().Find<InitializationController>())
      init->template ForgetMissing<T>();
  }
};

}  // namespace pg
