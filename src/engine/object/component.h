#pragma once
// Component: behaviour attached to a GameObject. Lifecycle, in order:
// Awake (first time the object is active), OnEnable, Start (before its first
// Update), Update / FixedUpdate / LateUpdate each frame while active and enabled,
// OnDisable, OnDestroy. Destruction is deferred to the end of the frame.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"

namespace pg {

class GameObject;
class Transform;

// The per-frame hooks, as bits: the scene calls a component only in the passes
// whose hook its class overrides.
enum FramePass : unsigned { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kAllPasses = 7 };

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyPending() const { return destroyPending_; }  // Destroy() called, not yet run

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Deep copy used by Instantiate; ComponentOf<> implements it. Members that
  // belong to one copy only are Transient<>; Ref members need no care, Instantiate
  // points those that named objects of the template at the copies.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Frame passes whose hooks the class overrides; ComponentOf<> works it out,
  // other classes are called in every pass.
  virtual unsigned framePasses() const { return kAllPasses; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Lifecycle;
  friend class RoutineScheduler;
  GameObject* owner_ = nullptr;
  int routineCount_ = 0;  // routines it owns, so stopping none costs nothing
  uint64_t passKey_ = 0;  // its place in the scene's pass order
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  bool destroyed_ = false;
};

// Implements Clone() by copy construction: class Foo : public ComponentOf<Foo> {...}
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned framePasses() const override {
    if (typeid(*this) != typeid(Derived)) return kAllPasses;  // a subclass of it may add hooks
    using Hook = void (Component::*)();
    // Named through Derived, a hook it does not override is still Component's
    // (one it declares itself, even privately, counts as overridden).
    constexpr bool fixed = !requires { requires std::is_same_v<decltype(&Derived::FixedUpdate), Hook>; };
    constexpr bool update = !requires { requires std::is_same_v<decltype(&Derived::Update), Hook>; };
    constexpr bool late = !requires { requires std::is_same_v<decltype(&Derived::LateUpdate), Hook>; };
    return (fixed ? kFixedUpdatePass : 0u) | (update ? kUpdatePass : 0u) | (late ? kLateUpdatePass : 0u);
  }
};

}  // namespace pg

// The lookup templates above are defined with GameObject.
#include "engine/object/game_object.h"
