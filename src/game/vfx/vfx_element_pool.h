#pragma once
// VFXElementPool: the pool manager of the battle's short-lived visuals, one
// first-in-first-out store per element class (floating numbers, health bars,
// flying coins), with templates and start sizes set in the scene. The one in the
// scene registers itself when it wakes, so the battle's code reaches it directly.
#include "engine/core/engine.h"
#include "game/core/type_pool.h"
#include "game/vfx/vfx_element.h"

namespace pg {

class VFXElementPool final : public ComponentOf<VFXElementPool, TypePool<VFXElement>> {
 public:
  // The registered pool of the current engine, or null.
  static VFXElementPool* instance() {
    return Engine::HasCurrent() ? Engine::Current().singletons().Find<VFXElementPool>() : nullptr;
  }

 protected:
  void Awake() override {
    TypePool<VFXElement>::Awake();
    Engine::Current().singletons().Set(*this);
  }
};

}  // namespace pg
