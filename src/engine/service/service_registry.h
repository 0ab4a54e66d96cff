#pragma once
// ServiceRegistry: one instance of each service type, owned elsewhere and found by
// type. Each Engine has its own, so two engines in one process never share a
// service. Lookups are a vector index: a type's slot is fixed at first use.
#include <cassert>
#include <cstddef>
#include <vector>

#include "engine/service/type_slot.h"

namespace pg {

class ServiceRegistry {
 public:
  // Registers `service` as the T of this registry, replacing any earlier one.
  // The registry does not own it: withdraw it before it dies.
  template <class T> void Provide(T& service) {
    Slot(SlotOf<T>()) = &service;
  }
  // Removes the T, but only when it is `service` (or any T when null).
  template <class T> void Withdraw(const T* service = nullptr) {
    void*& slot = Slot(SlotOf<T>());
    if (!service || slot == service) slot = nullptr;
  }
  // The registered T, or null.
  template <class T> T* Find() const {
    size_t index = SlotOf<T>();
    return index < slots_.size() ? static_cast<T*>(slots_[index]) : nullptr;
  }
  // The registered T; it must be there.
  template <class T> T& Get() const {
    T* service = Find<T>();
    assert(service && "service not registered");
    return *service;
  }

 private:
  template <class T> static size_t SlotOf() { return TypeSlot<ServiceRegistry>::Of<T>(); }
  void*& Slot(size_t index) {
    if (index >= slots_.size()) slots_.resize(index + 1, nullptr);
    return slots_[index];
  }

  std::vector<void*> slots_;
};

}  // namespace pg
