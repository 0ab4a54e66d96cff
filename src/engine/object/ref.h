#pragma once
// Ref<T>: a handle to an object or component that may die. It reads as empty once
// its target is destroyed, so nothing ever holds a dangling pointer.
#include <type_traits>

#include "engine/object/object.h"

namespace pg {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), handle_(target ? AsObject(target)->handle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return handles::Alive(handle_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // Two refs are equal when they name the same living object, or are both empty.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  Handle handle() const { return handle_; }

 private:
  static const Object* AsObject(const T* t) { return static_cast<const Object*>(t); }
  T* ptr_ = nullptr;
  Handle handle_{};
};

// Alive(x) for raw pointers of engine objects, for symmetry with Ref.
inline bool IsAlive(const Object* o) { return o && handles::Alive(o->handle()); }

}  // namespace pg
