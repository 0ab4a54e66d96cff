#pragma once
// BuildTemplate: turns a PrefabRecord into an inert template object tree in a
// scene (Scene::CreateTemplate), which callers then copy with Scene::Instantiate.
// All objects are created first and the components added after, so a component's
// fields may name any object of the template, and through
// PrefabContext::ResolveComponent any component of it. A component type the
// registry does not know is left out and reported in `unknownTypes`.
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/prefab_record.h"
#include "engine/object/scene.h"

namespace pg {

// Throws the ContentError of a failing factory; the objects made so far stay in
// the scene as unused templates.
GameObject& BuildTemplate(Scene& scene, const PrefabRecord& record, const ComponentRegistry& registry,
                          std::vector<std::string>* unknownTypes = nullptr);

}  // namespace pg
