#pragma once
// PrefabRecord: a template as authored data: a tree of named nodes, each with its
// transform and components, every component a type name plus its fields as JSON.
// Parsing checks the tree's shape; the component fields are read later by the
// content loader's readers and by the component's factory (ComponentRegistry),
// which share one read log per component: a field neither of them reads is an
// error once the factory ran.
//
// File format:
//   { "name": "Pebble Popper", "position": [0, 0], "rotation": 0, "scale": [1, 1],
//     "active": true, "tag": "Untagged", "layer": 0,
//     "components": [ { "component": "Weapon", "ID": "Pebble Popper", ... } ],
//     "children": [ { "name": "Muzzle", "position": [0, 0.6] } ] }
// Every member is optional; "name" defaults to the file name, "rotation" is the
// angle about the depth axis in degrees.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/json_reader.h"
#include "engine/math/vec.h"

namespace pg {

struct PrefabComponent {
  std::string type;                      // the "component" member: the component's class name
  nlohmann::json fields;                 // the whole component object, "component" included
  std::string path;                      // JSON path in the file, "children[0].components[1]"
  std::shared_ptr<JsonReadLog> readLog;  // what every reader of `fields` has read

  // A reader of the fields that adds to the component's read log.
  JsonReader Reader(const std::string& file) const { return JsonReader(fields, file, path, readLog); }
};

struct PrefabNode {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{};
  float rotation = 0;  // degrees about z
  Vec3 scale{1, 1, 1};
  std::vector<PrefabComponent> components;
  std::vector<PrefabNode> children;
  std::string path;  // "" for the root

  // The first component of that type on this node, or null.
  const PrefabComponent* FindComponent(std::string_view type) const;
  // The node below this one at a path of child names ("Gfx/Trail"), this node for
  // an empty path, or null.
  const PrefabNode* FindChild(std::string_view path) const;
};

struct PrefabRecord {
  std::string file;       // as written in messages, "prefabs/weapons/pebble_popper.json"
  std::string assetName;  // the file name without extension
  PrefabNode root;
};

// Throws ContentError naming the file and the field.
PrefabRecord ParsePrefab(const nlohmann::json& document, std::string file, std::string assetName);

}  // namespace pg
