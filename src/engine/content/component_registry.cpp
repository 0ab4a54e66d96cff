/*
 * Finds objects in a template by path, runs the component lookups that were queued while it was
 * built, and keeps the factories by type name.
 */
#include "engine/content/component_registry.h"

#include <stdexcept>

namespace pg {

GameObject* PrefabContext::Find(std::string_view path) const {
  GameObject* at = root_;
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    // "Holder/Muzzle" gives "Holder" first and leaves "Muzzle" for the next round; without a slash
    // the whole rest is the name. The first child of that name is taken, and later ones with the
    // same name are not tried.
    const std::string_view name = path.substr(0, slash);
    GameObject* next = nullptr;
    for (Transform* child : at->transform().children())
      if (child->gameObject().name() == name) {
        next = &child->gameObject();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

GameObject& PrefabContext::Resolve(const JsonReader& pathField) const {
  const std::string path = pathField.AsString();
  GameObject* found = Find(path);
  if (!found) pathField.Fail("no object '" + Clip(path) + "' in this template");
  return *found;
}

void PrefabContext::FinishComponentLookups() {
  // Taken out of the member first, so that nothing stays queued if a lookup throws.
  auto lookups = std::move(afterComponents_);
  afterComponents_.clear();
  for (const auto& lookup : lookups) lookup();
}

void ComponentRegistry::Register(std::string type, Factory factory) {
  if (factories_.count(type)) throw std::logic_error("component type registered twice: " + type);
  factories_.emplace(std::move(type), std::move(factory));
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) const {
  auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace pg
