#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent.
// World values are composed on demand (hierarchies in this game are shallow).
#include <string_view>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace pg {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(Quat q) { localRotation_ = q; Touch(); }
  void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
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

  // Grows whenever any transform's pose or parent changes; caches of world poses
  // (physics) compare it to skip work when nothing moved.
  static unsigned long long changeStamp() { return changeStamp_; }

 private:
  static void Touch() { ++changeStamp_; }
  inline static unsigned long long changeStamp_ = 0;
  friend class GameObject;
  friend class Scene;
  GameObject* owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace pg
