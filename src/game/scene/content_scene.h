#pragma once
// Places SOHolder and PrefabHolder below `root` with their scene values taken from
// the loaded content and the game's component registry, for the scene builder.
// The content must outlive the scene.
#include "engine/object/scene.h"

namespace pg {

class ContentDatabase;
class PrefabHolder;

void AddSoHolder(Scene& scene, GameObject& root, const ContentDatabase& content);
PrefabHolder& AddPrefabHolder(Scene& scene, GameObject& root, const ContentDatabase& content);
// Both, in that order.
void AddContentControllers(Scene& scene, GameObject& root, const ContentDatabase& content);

}  // namespace pg
