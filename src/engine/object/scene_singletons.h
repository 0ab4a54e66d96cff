#pragma once
// SceneSingletons: at most one registered component per type, owned by its scene.
// Each Engine has its own table, so two engines never share an instance. Entries
// are handles: a destroyed component reads as absent, and the engine forgets a
// scene's entries when it unloads that scene.
#include <cstddef>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/service/type_slot.h"

namespace pg {

class Scene;

class SceneSingletons {
 public:
  // Registers `component` as the T, replacing any earlier one.
  template <class T> void Set(T& component) { Slot(SlotOf<T>()) = Ref<Component>(&component); }
  // The registered T while it lives, else null.
  template <class T> T* Find() const {
    size_t index = SlotOf<T>();
    return index < slots_.size() ? static_cast<T*>(slots_[index].TryGet()) : nullptr;
  }
  // Drops every entry whose component belongs to `scene`.
  void ForgetScene(const Scene& scene) {
    for (Ref<Component>& slot : slots_)
      if (Component* c = slot.TryGet(); c && c->gameObject().scene() == &scene) slot.reset();
  }

 private:
  template <class T> static size_t SlotOf() { return TypeSlot<SceneSingletons>::Of<T>(); }
  Ref<Component>& Slot(size_t index) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }

  std::vector<Ref<Component>> slots_;
};

}  // namespace pg
