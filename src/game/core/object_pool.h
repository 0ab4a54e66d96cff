#pragma once
// ObjectPool<T>: a first-in-first-out store of inactive copies of one template.
// T is a component implementing IPoolable. Copies are made under `parent` (or, with
// no parent, as roots of the template's scene); Get hands out the oldest queued
// copy, growing the store by one when it is empty, and never a destroyed one.
// Get does not activate the copy: its OnExitPool does. Returning a copy that is
// already queued is refused with a warning.
#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/scene.h"
#include "game/core/poolable.h"
#include "game/core/tov_log.h"

namespace pg {

template <class T>
class ObjectPool {
  static_assert(std::is_base_of_v<IPoolable, T>, "pooled objects implement IPoolable");

 public:
  // Throws std::invalid_argument without a template.
  ObjectPool(T* prefab, int initialSize, GameObject* parent) : prefab_(prefab), parent_(parent) {
    if (!prefab) throw std::invalid_argument("ObjectPool needs a template");
    for (int i = 0; i < initialSize; ++i)
      if (T* copy = CreateCopy()) objects_.emplace_back(copy);
  }

  T* Get() {
    while (!objects_.empty() && !Usable(objects_.front())) objects_.pop_front();
    if (objects_.empty()) {
      T* copy = CreateCopy();
      if (!copy) return nullptr;
      objects_.emplace_back(copy);
    }
    T* obj = objects_.front().get();
    objects_.pop_front();
    obj->OnExitPool();
    return obj;
  }

  void Return(Ref<T> ref) {
    T* obj = ref.TryGet();
    if (!obj) return;
    if (std::find(objects_.begin(), objects_.end(), ref) != objects_.end()) {
      TovLog::LogWarning(obj->gameObject().name() + " is already in its pool; not queued again.", obj);
      return;
    }
    obj->OnEnterPool();
    obj->gameObject().SetActive(false);
    objects_.push_back(ref);
  }

  // Forgets the queued copies without destroying them.
  void Clear() { objects_.clear(); }

  // Destroys the queued copies that still exist; copies that are out are untouched.
  void Dispose() {
    for (Ref<T>& ref : objects_)
      if (T* obj = ref.TryGet()) obj->gameObject().scene()->Destroy(obj->gameObject());
    objects_.clear();
  }

  T* GetPrefab() const { return prefab_.TryGet(); }
  // Queued copies, including any that died while queued.
  size_t Count() const { return objects_.size(); }

 private:
  static bool Usable(const Ref<T>& ref) {
    T* obj = ref.TryGet();
    if (!obj) return false;
    // A copy whose object (or an ancestor) is to be destroyed this frame is as good as gone.
    for (const GameObject* g = &obj->gameObject(); g; g = g->parent())
      if (g->destroyPending()) return false;
    return true;
  }

  T* CreateCopy() {
    T* prefab = prefab_.TryGet();
    if (!prefab) {
      TovLog::LogError("The pool's template is gone; nothing to hand out.", parent_.TryGet());
      return nullptr;
    }
    GameObject* parent = parent_.TryGet();
    Scene* scene = parent ? parent->scene() : prefab->gameObject().scene();
    T* copy = scene->Instantiate(*prefab, parent);
    copy->gameObject().SetActive(false);
    return copy;
  }

  std::deque<Ref<T>> objects_;
  Ref<T> prefab_;
  Ref<GameObject> parent_;
};

}  // namespace pg
