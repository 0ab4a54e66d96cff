#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent.
// The world pose is cached: composed once after a change of the transform or an
// ancestor, then read for free. A change marks the whole subtree stale and tells
// the watches on it (TransformWatch), so caches elsewhere redo only what moved.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace pg {

class GameObject;

// Hears when a watched Transform's world pose may have changed: it or an ancestor
// moved, turned, scaled or changed parent. On the first such change after it was
// re-armed, the watch appends itself to its queue; the watcher drains the queue and
// calls Transform::Rearm for each watch it took off. Unwatch before either dies.
struct TransformWatch {
  std::vector<TransformWatch*>* queue = nullptr;
  bool queued = false;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; MarkMoved(); }
  void SetLocalRotation(Quat q) { localRotation_ = q; MarkMoved(); }
  void SetLocalScale(Vec3 s) { localScale_ = s; MarkMoved(); }

  Vec3 position() const { RefreshWorld(); return worldPosition_; }
  Quat rotation() const { RefreshWorld(); return worldRotation_; }
  Vec3 lossyScale() const { RefreshWorld(); return worldScale_; }
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg.x, deg.y, deg.z)); }
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg.x, deg.y, deg.z)); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Re-parents; keeps the world pose when worldPositionStays.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;
  Transform* Find(std::string_view childName) const;  // direct children only

  // `watch` hears this transform's moves from now on; it is queued at once, since
  // its watcher has not read the pose yet.
  void Watch(TransformWatch& watch);
  // Stops; also takes the watch off its queue.
  void Unwatch(TransformWatch& watch);
  // For the watcher, after taking `watch` off its queue: it hears the next move.
  void Rearm(TransformWatch& watch) const;

  // Grows whenever a parent or a sibling order changes anywhere (in any engine: a
  // change elsewhere only costs a cache a rebuild). Caches of hierarchy order compare it.
  static uint64_t hierarchyStamp() { return hierarchyStamp_; }

 private:
  void MarkMoved();
  void RefreshWorld() const;
  inline static uint64_t hierarchyStamp_ = 0;
  friend class GameObject;
  friend class Scene;
  GameObject* owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::vector<TransformWatch*> watches_;
  // World pose; stale while worldStale_. A stale transform has only stale
  // descendants and only queued watches below it, so marking stops at one.
  mutable Vec3 worldPosition_{};
  mutable Quat worldRotation_{};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool worldStale_ = true;
};

}  // namespace pg
