#pragma once
// TypePool<TBase>: a pool manager with one first-in-first-out ObjectPool per
// concrete class of TBase, keyed by the run-time class of each template. The stores
// are built in Awake from `poolsInfo`, so set the scene values before the object is
// activated. Subclasses that override Awake call the base. A subclass that sets
// `manualPoolInitialization` builds its stores itself through `pools`.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/object/scene.h"
#include "game/core/base_pool.h"
#include "game/core/object_pool.h"
#include "game/core/owned_by_pool.h"
#include "game/core/tov_log.h"

namespace pg {

template <class TBase>
class TypePool : public BasePool {
 public:
  struct PoolInfo {
    Ref<TBase> prefab;
    int initialSize = 10;
    Ref<GameObject> parent;  // optional; the manager's poolParent otherwise
  };

  // Scene values.
  bool manualPoolInitialization = false;
  Ref<GameObject> poolParent;  // default parent of copies; this object when unset
  std::vector<PoolInfo> poolsInfo;

  // An object of exactly that class, or null (logged) when there is no store.
  TBase* Get(const std::type_info& concreteType) {
    auto it = pools.find(std::type_index(concreteType));
    if (it == pools.end()) {
      TovLog::LogError("[" + gameObject().name() + "] No pool for " + ShortTypeName(concreteType), this);
      return nullptr;
    }
    TBase* obj = it->second->Get();
    if (auto* owned = dynamic_cast<IOwnedByPool*>(obj)) owned->SetOwner(this);
    return obj;
  }
  template <class TConcrete>
  TConcrete* Get() {
    return dynamic_cast<TConcrete*>(Get(typeid(TConcrete)));
  }

  // Takes an object back into the store of its class; one whose class has no store
  // is destroyed. Null or destroyed objects are ignored.
  void Return(Ref<TBase> ref) {
    TBase* obj = ref.TryGet();
    if (!obj) return;
    auto it = pools.find(std::type_index(typeid(*obj)));
    if (it != pools.end()) {
      it->second->Return(ref);
      return;
    }
    TovLog::LogWarning("[" + gameObject().name() + "] No pool for " + obj->TypeName() + "; destroying.",
                       this);
    obj->gameObject().scene()->Destroy(obj->gameObject());
  }

  // Destroys every queued copy and forgets every store.
  void ClearPool() {
    for (auto& [type, pool] : pools) pool->Dispose();
    pools.clear();
  }

 protected:
  void Awake() override {
    if (!poolParent) poolParent = &gameObject();
    for (const PoolInfo& info : poolsInfo) {
      TBase* prefab = info.prefab.TryGet();
      if (!prefab) {
        TovLog::LogError("[" + gameObject().name() + "] prefab missing in poolsInfo!", this);
        continue;
      }
      if (manualPoolInitialization) continue;
      GameObject* parent = info.parent ? info.parent.get() : poolParent.get();
      // A later template of the same class replaces the earlier store.
      pools[std::type_index(typeid(*prefab))] =
          std::make_unique<ObjectPool<TBase>>(prefab, info.initialSize, parent);
    }
  }

  // Run-time data: a copy builds its own stores in its Awake.
  Transient<std::unordered_map<std::type_index, std::unique_ptr<ObjectPool<TBase>>>> pools;
};

}  // namespace pg
