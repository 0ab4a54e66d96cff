#pragma once
// EnumNames<E>: the authored names of an enumeration, for data files and log lines.
// Specialise it next to the enum with a constexpr array `entries` of {value, name}.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pg {

template <class E>
struct EnumNames;  // static constexpr std::array<std::pair<E, std::string_view>, N> entries;

// The name of a defined value, or "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumNames<E>::entries)
    if (v == value) return name;
  return {};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& [v, n] : EnumNames<E>::entries)
    if (n == name) return v;
  return std::nullopt;
}

// "A, B, C": the names in declaration order, for error messages.
template <class E>
std::string EnumNameList() {
  std::string out;
  for (const auto& entry : EnumNames<E>::entries) {
    if (!out.empty()) out += ", ";
    out += entry.second;
  }
  return out;
}

}  // namespace pg
