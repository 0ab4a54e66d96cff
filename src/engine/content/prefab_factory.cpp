/*
 * Builds the template in two passes. CreateTree makes the objects, parents before children, and
 * records each with its node in a flat list; the second pass runs the registered component
 * factories in that order with one shared context. Lookups between components are finished last.
 */
#include "engine/content/prefab_factory.h"

#include <algorithm>

#include "engine/math/quat.h"

namespace pg {
namespace {

GameObject& CreateTree(Scene& scene, const PrefabNode& node, GameObject* parent,
                       std::vector<std::pair<const PrefabNode*, GameObject*>>& made) {
  GameObject& object = scene.CreateTemplate(node.name, parent);
  object.SetTag(node.tag);
  object.SetLayer(node.layer);
  object.transform().SetLocalPosition(node.position);
  object.transform().SetLocalRotation(Quat::Euler(0, 0, node.rotation));
  object.transform().SetLocalScale(node.scale);
  if (!node.active) object.SetActive(false);
  // The pointers into the record stay valid because the node tree is not changed during the build.
  made.emplace_back(&node, &object);
  for (const PrefabNode& child : node.children) CreateTree(scene, child, &object, made);
  return object;
}

}  // namespace

GameObject& BuildTemplate(Scene& scene, const PrefabRecord& record, const ComponentRegistry& registry,
                          std::vector<std::string>* unknownTypes) {
  std::vector<std::pair<const PrefabNode*, GameObject*>> made;
  GameObject& root = CreateTree(scene, record.root, nullptr, made);
  PrefabContext context(root);
  for (auto [node, object] : made) {
    for (const PrefabComponent& component : node->components) {
      const ComponentRegistry::Factory* factory = registry.Find(component.type);
      if (!factory) {
        const std::string name = Clip(component.type);
        if (unknownTypes &&
            std::find(unknownTypes->begin(), unknownTypes->end(), name) == unknownTypes->end())
          unknownTypes->push_back(name);
        // An unknown component also skips RejectUnread, so its fields go unchecked.
        continue;
      }
      const JsonReader fields = component.Reader(record.file);
      (*factory)(*object, fields, context);
      // The content loader has read its keys of this component already.
      fields.RejectUnread();
    }
  }
  // Must follow the loop: a component may refer to one on a later node, which exists only once its
  // factory has run.
  context.FinishComponentLookups();
  return root;
}

}  // namespace pg
