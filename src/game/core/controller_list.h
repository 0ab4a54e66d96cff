#pragma once
// ControllerList: a start-up order written as types. Each entry is
// Controller<T, "T"> for a controller class, or NotYetWritten<"Name"> for a
// controller whose class does not exist yet (start-up reports it missing).
// ControllerSlots() turns the list into the table the start-up controller walks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <typeinfo>

#include "engine/object/component.h"

namespace pg {

// A string literal usable as a template argument.
template <size_t N>
struct FixedName {
  char text[N]{};
  constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// Identity of a controller class, without run-time type names.
template <class T> inline constexpr char kControllerKey = 0;
template <class T> constexpr const void* ControllerKey() { return &kControllerKey<T>; }

// One step of the start-up order.
struct ControllerSlot {
  std::string_view name;
  const void* key = nullptr;                      // null: no class yet
  bool (*isOf)(const Component&) = nullptr;       // whether a component is this controller
};

template <class T, FixedName Name>
struct Controller {
  using type = T;
  static constexpr ControllerSlot Slot() {
    return {Name.view(), ControllerKey<T>(), [](const Component& c) { return typeid(c) == typeid(T); }};
  }
};

template <FixedName Name>
struct NotYetWritten {
  static constexpr ControllerSlot Slot() { return {Name.view(), nullptr, [](const Component&) { return false; }}; }
};

template <class... Entries>
struct ControllerList {
  static constexpr size_t size = sizeof...(Entries);
  // Calls fn.template operator()<Entry>() for each entry, in order.
  template <class Fn> static void ForEach(Fn&& fn) { (fn.template operator()<Entries>(), ...); }
};

template <class... Entries>
constexpr std::array<ControllerSlot, sizeof...(Entries)> ControllerSlots(ControllerList<Entries...>) {
  return {Entries::Slot()...};
}

}  // namespace pg
