#pragma once
// Ref<T>: a handle to an object or component that may die. Once its target is
// destroyed the Ref is dead: alive(), `if (ref)` and TryGet() answer "absent",
// while get(), -> and * on it stop a debug build with the type's name (a release
// build reads null). Ask first wherever a destroyed object counts as absent.
//
// Refs copied while Instantiate copies a template's components are logged, so every
// one that named an object of the template, in any member or container, is pointed
// at that object's copy.
#include <cstddef>
#include <type_traits>

#include "engine/object/object.h"

namespace pg {

class CloneMap;

namespace ref_detail {

// Instantiate's log of the Refs its copies make (ref_copy_log.h); null except while
// Instantiate copies components on this thread.
class CopyLog;
inline constinit thread_local CopyLog* activeCopyLog = nullptr;

using Remap = void (*)(void* ref, const CloneMap& map);
void Note(CopyLog& log, void* ref, Remap remap);
void Forget(CopyLog& log, const void* ref);
// The copy of the object `target` names, or null when it was not copied.
Object* CopyOf(const CloneMap& map, Handle target, const Object*& original);

// Stops the program, naming the Ref's type taken from `signature` (a __PRETTY_FUNCTION__).
[[noreturn]] void DeadRefUsed(const char* signature);

}  // namespace ref_detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), handle_(target ? AsObject(target)->handle() : Handle{}) { Log(); }
  Ref(T& target) : Ref(&target) {}
  // A dead source gives a dead Ref, not an empty one.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) noexcept : ptr_(other.TryGet()), handle_(other.handle()) { Log(); }
  // Nothrow, so a growing container moves its Refs (and Transient ones) instead of copying.
  Ref(const Ref& other) noexcept : ptr_(other.ptr_), handle_(other.handle_) { Log(); }
  Ref& operator=(const Ref& other) noexcept {
    ptr_ = other.ptr_;
    handle_ = other.handle_;
    Log();
    return *this;
  }
  ~Ref() {
    if (ref_detail::CopyLog* log = ref_detail::activeCopyLog) [[unlikely]]
      ref_detail::Forget(*log, this);
  }

  // The target; null for an empty Ref. A dead one is a fault (see above).
  T* get() const {
    if (handles::Alive(handle_)) return ptr_;
#ifndef NDEBUG
    if (handle_.slot != 0) ref_detail::DeadRefUsed(__PRETTY_FUNCTION__);
#endif
    return nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // The target, or null when the Ref is empty or dead.
  T* TryGet() const { return handles::Alive(handle_) ? ptr_ : nullptr; }
  bool alive() const { return handles::Alive(handle_); }
  explicit operator bool() const { return alive(); }
  void reset() { *this = Ref(); }

  // Two refs are equal when they name the same living object, or are both absent.
  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

  Handle handle() const { return handle_; }

 private:
  static const Object* AsObject(const T* t) { return static_cast<const Object*>(t); }

  void Log() {
    if (ref_detail::CopyLog* log = ref_detail::activeCopyLog) [[unlikely]]
      if (handle_.slot != 0) ref_detail::Note(*log, this, &RemapCopied);
  }
  // Points the Ref at the copy of its target, when the target was copied. Needs no
  // complete T: the copy has the original's type, so T sits at the same offset in
  // both. Writes the fields directly: an assignment would log again.
  static void RemapCopied(void* self, const CloneMap& map) {
    Ref& ref = *static_cast<Ref*>(self);
    const Object* original = nullptr;
    Object* copy = ref_detail::CopyOf(map, ref.handle_, original);
    if (!copy) return;
    auto offset = reinterpret_cast<const char*>(ref.ptr_) - reinterpret_cast<const char*>(original);
    ref.ptr_ = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
    ref.handle_ = copy->handle();
  }

  T* ptr_ = nullptr;
  Handle handle_{};
};

// Alive(x) for raw pointers of engine objects, for symmetry with Ref.
inline bool IsAlive(const Object* o) { return o && handles::Alive(o->handle()); }

}  // namespace pg
