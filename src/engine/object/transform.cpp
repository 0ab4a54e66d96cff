#include "engine/object/transform.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace pg {

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Touch();
}

void Transform::SetRotation(Quat world) {
  localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
  Touch();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = rotation().Rotate(Vec3::Scale(lossyScale(), local));
  return p + position();
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = rotation().Inverse().Rotate(world - position());
  Vec3 s = lossyScale();
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(p.x, s.x), safeDiv(p.y, s.y), safeDiv(p.z, s.z)};
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->scene() ? owner_->scene()->RootIndex(*owner_) : 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    if (owner_->scene()) owner_->scene()->SetRootIndex(*owner_, index);
    return;
  }
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else if (owner_->scene()) {
    owner_->scene()->RemoveRoot(*owner_);
  }
  parent_ = parent;
  Touch();
  if (parent_) parent_->children_.push_back(this);
  else if (owner_->scene()) owner_->scene()->AddRoot(*owner_);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  owner_->OnHierarchyActiveMayHaveChanged(wasActive);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_)
    if (c->gameObject().name() == childName) return c;
  return nullptr;
}

}  // namespace pg
