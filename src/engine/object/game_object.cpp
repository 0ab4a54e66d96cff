/*
 * Tells the scene when components must wake, enable or disable because their object's effective
 * state changed. That state needs the object and its ancestors all switched on, so one SetActive
 * or re-parenting can reach a whole subtree.
 */
#include "engine/object/game_object.h"

#include "engine/object/scene.h"

namespace pg {

GameObject::GameObject(Scene* scene, std::string name, bool isTemplate)
    : scene_(scene), transform_(*this), isTemplate_(isTemplate) {
  SetName(std::move(name));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  if (isTemplate_) return false;
  for (const GameObject* g = this; g; g = g->parent())
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  // Must precede Activate, which files the component in the pass lists by this key. The second
  // component of object 3 gets (3 << 24) | 1 = 50331649, after the first and before object 4.
  PlaceInPassOrder(c);
  components_.push_back(std::move(component));
  if (!isTemplate_ && scene_ && activeInHierarchy()) scene_->Activate(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveMayHaveChanged(wasActive);
}

void GameObject::OnHierarchyActiveMayHaveChanged(bool wasActiveInHierarchy) {
  bool nowActive = activeInHierarchy();
  if (nowActive != wasActiveInHierarchy) PropagateActivation(nowActive);
}

// Runs OnEnable or OnDisable through the subtree whose effective state changed.
void GameObject::PropagateActivation(bool nowActive) {
  if (!scene_ || isTemplate_) return;
  // Walked by index because a callback may attach components and so reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (nowActive) scene_->Activate(c);
    else scene_->Deactivate(c);
    if (activeInHierarchy() != nowActive) return;  // a callback flipped us back
  }
  auto children = transform_.children();  // callbacks may re-parent
  for (Transform* child : children) {
    GameObject& g = child->gameObject();
    // A child switched off itself was inactive before and stays so, with its whole subtree.
    if (g.activeSelf_) g.PropagateActivation(nowActive);
  }
}

}  // namespace pg
