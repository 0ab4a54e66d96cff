/*
 * Walks the tree through its transforms, testing an object before its children, so a parent beats
 * its descendants.
 */
#include "common/find_by_name.h"

#include "engine/object/transform.h"

namespace pg::test {

GameObject* FindByName(GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (Transform* child : root.transform().children())
    if (GameObject* found = FindByName(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace pg::test
