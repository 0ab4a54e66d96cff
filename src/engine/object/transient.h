#pragma once
// Transient<T>: a member that belongs to one copy of a component only: tween and
// routine handles, subscription tokens, caches found at set-up, run-time lists. A
// copy of it holds a default T, so a component copied from a template starts
// without the original's run-time state and needs no copy constructor of its own.
// Moving keeps the value. Use it as the T it wraps.
#include <type_traits>
#include <utility>

namespace pg {

template <class T>
class Transient;

// Class types: the wrapper is a T, so every member and conversion of T works as is.
template <class T>
  requires std::is_class_v<T>
class Transient<T> : public T {
 public:
  Transient() = default;
  Transient(T value) : T(std::move(value)) {}
  Transient(const Transient&) : T() {}
  Transient(Transient&&) = default;
  Transient& operator=(const Transient&) {
    static_cast<T&>(*this) = T();
    return *this;
  }
  Transient& operator=(Transient&&) = default;
  using T::operator=;
};

// Scalars and pointers: converts to and from T.
template <class T>
  requires(!std::is_class_v<T>)
class Transient<T> {
 public:
  Transient() = default;
  Transient(T value) : value_(value) {}
  Transient(const Transient&) {}
  Transient(Transient&&) = default;
  Transient& operator=(const Transient&) {
    value_ = T{};
    return *this;
  }
  Transient& operator=(Transient&&) = default;
  Transient& operator=(T value) {
    value_ = value;
    return *this;
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }

 private:
  T value_{};
};

}  // namespace pg
