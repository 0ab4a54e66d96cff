#pragma once
// Scene: owns game objects and drives their lifecycle. Several scenes may be
// loaded at once; the Engine updates all of them in load order.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/frame_pass_list.h"
#include "engine/object/game_object.h"

namespace pg {

// Maps template objects to their copies during Instantiate.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { map_[from] = to; }
  Object* Find(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& CreateTemplate(std::string name, GameObject* parent = nullptr);
  // Deep copy of a template or a live object; Awake/OnEnable run once the whole
  // copy exists, if it is active.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Copies the component's whole object and returns the copy of the component.
  template <class T> T* Instantiate(const T& component, GameObject* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateCopyOf(component, parent));
  }

  // Deferred to the end of the frame; children go with their parent. Destroying a
  // component or object that is already going is harmless.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Frees the object now: only outside the scene's own passes and callbacks (a
  // pass still holding it would read freed memory). Components use Destroy.
  void DestroyImmediate(GameObject& object);
  void FlushDestroyed();

  // Scene-wide searches over live (non-template) objects in hierarchy order.
  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* root : roots())
      if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : roots())
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }
  GameObject* Find(std::string_view name) const;  // first active object with that name

  const std::vector<GameObject*>& roots() const;
  size_t objectCount() const { return objects_.size() - removedObjects_; }

  // Frame phases, called by Engine. Each pass calls the hook of every started,
  // enabled component of an active object, in object creation order; objects
  // made during the pass wait for the next one.
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();

  // Root bookkeeping used by Transform.
  void AddRoot(GameObject& object);
  void RemoveRoot(GameObject& object);
  int RootIndex(const GameObject& object) const;
  void SetRootIndex(GameObject& object, int index);

  // Lifecycle entry points used by GameObject.
  void Activate(Component& c);    // Awake if needed, then OnEnable
  void Deactivate(Component& c);  // OnDisable if enabled
  void NoteNeedsStart(Component& c) { pendingStarts_.push_back(Ref<Component>(c)); }

  // Told when a component stops being active and enabled (the engine stops its
  // routines there).
  std::function<void(Component&)> onComponentDeactivated;

 private:
  GameObject& Create(std::string name, GameObject* parent, bool isTemplate);
  Object* InstantiateCopyOf(const Component& part, GameObject* parent);
  GameObject& InstantiateTree(const GameObject& original, GameObject* parent, const Object* part,
                              Object** partCopy);
  GameObject& CloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                        std::vector<GameObject*>& made);
  void CollectTree(GameObject& object, std::vector<GameObject*>& out);
  void RemoveObjects(std::vector<GameObject*>& doomed);
  void DropObject(GameObject& object);
  void SqueezeObjects();
  void SqueezeRoots() const;
  template <class Fn> void RunPass(FramePassList& list, Fn&& hook);

  std::string name_;
  // Creation order; a removed object leaves a null until the list is squeezed.
  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t removedObjects_ = 0;
  uint64_t objectsCreated_ = 0;
  // Hierarchy order of the roots; removing one leaves a null that roots()
  // squeezes out, so removing any root costs the same.
  mutable std::vector<GameObject*> roots_;
  mutable size_t removedRoots_ = 0;
  // Handles, not pointers: a queued entry may die before the flush (with its
  // object, by DestroyImmediate, or in an earlier OnDestroy of the same flush).
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Ref<Component>> pendingStarts_;
  FramePassList fixedUpdates_, updates_, lateUpdates_;
};

}  // namespace pg
