/*
 * Turns a JSON document into a tree of nodes, recursing through the children, and looks nodes up
 * by name path. The document's own log covers the node members, which RejectUnread settles at the
 * end of ParsePrefab. Component fields are copied out, each component with a log of its own for
 * its later readers.
 */
#include "engine/content/prefab_record.h"

#include <algorithm>

#include "engine/content/json_reader.h"

namespace pg {
namespace {

PrefabNode ParseNode(const JsonReader& node, const std::string& fallbackName) {
  PrefabNode out;
  out.path = node.path();
  out.name = node.String("name", fallbackName);
  if (out.name.empty()) node["name"].Fail("must not be empty");
  out.tag = node.String("tag", "Untagged");
  out.layer = node.Int("layer", 0);
  out.active = node.Bool("active", true);
  if (auto p = node.Find("position")) out.position = p->AsVec3();
  out.rotation = node.Float("rotation", 0);
  if (auto s = node.Find("scale")) {
    out.scale = s->AsVec3();
    // AsVec3 fills a missing z with 0, which would flatten the node: [2, 2] becomes (2, 2, 1)
    // here.
    if (s->size() == 2) out.scale.z = 1;  // a flat scale keeps depth
  }
  if (auto components = node.Find("components")) {
    for (size_t i = 0; i < components->size(); ++i) {
      JsonReader c = (*components)[i];
      c.ExpectObject();
      std::string type = c["component"].AsString();
      if (type.empty()) c["component"].Fail("must not be empty");
      // json() marks the component as wholly read, so the closing RejectUnread passes over its
      // fields.
      PrefabComponent& component = out.components.emplace_back(
          PrefabComponent{std::move(type), c.json(), c.path(), std::make_shared<JsonReadLog>()});
      // The log knows addresses, so the mark must be set on the stored copy, not on c. Moving the
      // component keeps its members' addresses; copying it does not.
      component.readLog->MarkRead(component.fields["component"]);
    }
  }
  if (auto children = node.Find("children")) {
    for (size_t i = 0; i < children->size(); ++i) {
      JsonReader child = (*children)[i];
      child.ExpectObject();
      // A child has no file name to fall back on, so its name is required.
      if (!child.Has("name")) child["name"].Fail("missing");
      out.children.push_back(ParseNode(child, ""));
    }
  }
  return out;
}

}  // namespace

const PrefabComponent* PrefabNode::FindComponent(std::string_view type) const {
  for (const PrefabComponent& c : components)
    if (c.type == type) return &c;
  return nullptr;
}

// "Gfx/Trail" steps to Gfx, then to Trail. Among siblings of one name the first wins, and a
// trailing slash is ignored.
const PrefabNode* PrefabNode::FindChild(std::string_view path) const {
  const PrefabNode* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto child = std::find_if(node->children.begin(), node->children.end(),
                                    [&](const PrefabNode& c) { return c.name == name; });
    if (child == node->children.end()) return nullptr;
    node = &*child;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

PrefabRecord ParsePrefab(const nlohmann::json& document, std::string file, std::string assetName) {
  PrefabRecord record;
  record.file = std::move(file);
  record.assetName = std::move(assetName);
  // The reader points at record.file, so that must be filled in first.
  JsonReader root(document, record.file);
  root.ExpectObject();
  record.root = ParseNode(root, record.assetName);
  root.RejectUnread();
  return record;
}

}  // namespace pg
