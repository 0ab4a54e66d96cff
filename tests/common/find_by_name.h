#pragma once
// Finds a screen's parts by the names the scene builders give them.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/object/game_object.h"

namespace pg::test {

// The first object called `name` at or below `root` (active or not), depth first, or null.
GameObject* FindByName(GameObject& root, std::string_view name);

// The component T of that object; a test failure and null when either is missing.
template <class T>
T* ComponentByName(GameObject& root, std::string_view name) {
  GameObject* found = FindByName(root, name);
  T* component = found ? found->GetComponent<T>() : nullptr;
  if (!component) ADD_FAILURE() << "no " << name << " below " << root.name();
  return component;
}

}  // namespace pg::test
