#pragma once
// GameObject: a named node of the scene with a Transform and components.
// Create objects through Scene; destroy them with Destroy(), which takes effect at
// the end of the frame. Objects made by Scene::CreateTemplate are inert templates:
// never updated, never found by searches, only copied by Instantiate.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"

namespace pg {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene* scene, std::string name, bool isTemplate);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return isTemplate_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }
  void SetParent(GameObject* parent, bool worldPositionStays = true) {
    transform_.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  void Attach(std::unique_ptr<Component> component);

  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Depth-first in hierarchy order, this object first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent())
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Used by Transform when the parent changes.
  void OnHierarchyActiveMayHaveChanged(bool wasActiveInHierarchy);

 private:
  friend class Scene;
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents(out);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }
  void PropagateActivation(bool nowActive);

  // Gives a newly attached component its place in the scene's pass order.
  void PlaceInPassOrder(Component& c) { c.passKey_ = (creationOrder_ << 24) | attachedCount_++; }

  Scene* scene_;
  Transform transform_;
  uint64_t creationOrder_ = 0;  // set by Scene: objects are updated in creation order
  uint64_t attachedCount_ = 0;
  size_t sceneIndex_ = 0;  // place in the scene's object list
  size_t rootIndex_ = 0;   // place in the scene's root list while it is a root
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool isTemplate_;
  bool destroyPending_ = false;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

}  // namespace pg
