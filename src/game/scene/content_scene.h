#pragma once
// AddContentControllers: places SOHolder and PrefabHolder below `root` with their
// scene values taken from the loaded content, for the scene builder. The content
// must outlive the scene.
#include "engine/object/scene.h"

namespace pg {

class ContentDatabase;

void AddContentControllers(Scene& scene, GameObject& root, const ContentDatabase& content);

}  // namespace pg
