/*
 * Keeps world poses lazily: a setter writes local values and marks the subtree stale, and the next
 * read composes the pose from the nearest fresh ancestor down. Marking also queues the watches it
 * meets, and Rearm refreshes the pose so that a later move is marked again. SetParent and
 * SetSiblingIndex raise hierarchyStamp_.
 */
#include "engine/object/transform.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace pg {

// Composes exactly as the uncached parent-chain formulas did, so cached and fresh
// poses agree to the bit.
void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  if (parent_) {
    // The recursion stops at the first fresh ancestor. It must precede the reads of the parent's
    // worldRotation_ and worldScale_, which bypass the refreshing getters.
    parent_->RefreshWorld();
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

void Transform::MarkMoved() {
  if (worldStale_) return;
  worldStale_ = true;
  for (TransformWatch* w : watches_)
    if (!w->queued) {
      w->queued = true;
      w->queue->push_back(w);
    }
  for (Transform* child : children_) child->MarkMoved();
}

void Transform::Watch(TransformWatch& watch) {
  watches_.push_back(&watch);
  // MarkMoved returns early on a stale transform, so a watch added to one would miss moves if it
  // were not queued here.
  if (!watch.queued) {
    watch.queued = true;
    watch.queue->push_back(&watch);
  }
}

void Transform::Unwatch(TransformWatch& watch) {
  std::erase(watches_, &watch);
  if (watch.queued) std::erase(*watch.queue, &watch);
  watch.queued = false;
}

void Transform::Rearm(TransformWatch& watch) const {
  watch.queued = false;
  RefreshWorld();  // a fresh pose above the watch is what lets marking stop early
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  MarkMoved();
}

void Transform::SetRotation(Quat world) {
  localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
  MarkMoved();
}

// Scales, rotates, then moves: with scale 2, no rotation and position (5, 0, 0), the point (1, 0,
// 0) becomes (7, 0, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = rotation().Rotate(Vec3::Scale(lossyScale(), local));
  return p + position();
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = rotation().Inverse().Rotate(world - position());
  Vec3 s = lossyScale();
  // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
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
    ++hierarchyStamp_;
    return;
  }
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // The size is taken after the removal: among three siblings, index 5 becomes min(5, 2) = 2, the
  // last place, and a negative index becomes 0.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
  ++hierarchyStamp_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent inside this subtree would close a loop, and RefreshWorld would recurse without end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before parent_ changes; afterwards these getters would compose with the new parent.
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
  ++hierarchyStamp_;
  MarkMoved();
  if (parent_) parent_->children_.push_back(this);
  else if (owner_->scene()) owner_->scene()->AddRoot(*owner_);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent scale of 2 gives local 3.
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    MarkMoved();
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
