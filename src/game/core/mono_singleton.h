#pragma once
// MonoSingleton<T>: base of every controller. The start-up controller calls Init()
// in the fixed order; code that reaches Instance() earlier initialises the
// controller on the spot. Set-up goes into OnInitialized(), which runs once.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/ref.h"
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
    if (!instance_ && !isInitialized_) {
      if (InitializationController* init = InitializationController::Instance())
        init->InitSpecificController(ShortTypeName(typeid(T)));
    }
    return instance_.TryGet();
  }
  static bool IsInitialized() { return isInitialized_; }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }

  void Init() override {
    if (isInitialized_) {
      TovLog::LogWarning(TypeName() + " is already Initilized!", this);
      return;
    }
    isBeingDestroyed_ = false;
    instance_ = static_cast<T*>(this);
    isInitialized_ = true;
    OnInitialized();
    TovLog::Log(TypeName() + " initialization successful!", this);
  }

 protected:
  virtual void OnInitialized() = 0;
  // Controllers that override this call the base.
  void OnDestroy() override {
    if (instance_.TryGet() == static_cast<T*>(this)) isInitialized_ = false;
  }

 private:
  static inline Ref<T> instance_;
  static inline bool isInitialized_ = false;
  static inline bool isBeingDestroyed_ = false;
};

}  // namespace pg
