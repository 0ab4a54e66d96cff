#pragma once
// PoolController: finds every pool manager (BasePool) on its object and below,
// inactive ones included, at its set-up, and hands each out by its exact class.
#include <typeindex>
#include <unordered_map>

#include "engine/object/ref.h"
#include "game/core/base_pool.h"
#include "game/core/mono_singleton.h"

namespace pg {

class PoolController final : public MonoSingleton<PoolController> {
 public:
  // The manager of exactly class T, or null.
  template <class T>
  T* GetPoolManager() const {
    auto it = managers_.find(std::type_index(typeid(T)));
    return it == managers_.end() ? nullptr : dynamic_cast<T*>(it->second.TryGet());
  }

 protected:
  void OnInitialized() override;

 private:
  // Found at set-up: a copy starts with none.
  Transient<std::unordered_map<std::type_index, Ref<BasePool>>> managers_;
};

}  // namespace pg
