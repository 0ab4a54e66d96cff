/*
 * Creates the two holder objects and wires them to the loaded content, which they keep by pointer
 * and do not own. PrefabHolder also receives the component registry and the two functions that
 * hand building and enemy templates their resolved data.
 */
#include "game/scene/content_scene.h"

#include "game/content/content_database.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/scene/board_components.h"
#include "game/scene/enemy_components.h"
#include "game/scene/game_components.h"

namespace pg {

void AddSoHolder(Scene& scene, GameObject& root, const ContentDatabase& content) {
  SOHolder& data = scene.CreateObject("SOHolder", &root).AddComponent<SOHolder>();
  data.weaponDataObjects = content.weaponDataObjects();
  data.content = &content;
}

PrefabHolder& AddPrefabHolder(Scene& scene, GameObject& root, const ContentDatabase& content) {
  PrefabHolder& prefabs = scene.CreateObject("PrefabHolder", &root).AddComponent<PrefabHolder>();
  prefabs.content = &content;
  // The address is kept, so GameComponents() must return a registry that lives as long as the
  // holder.
  prefabs.components = &GameComponents();
  prefabs.bindBuildingTemplate = BindBuildingTemplate;
  prefabs.bindEnemyTemplate = BindEnemyTemplate;
  return prefabs;
}

void AddContentControllers(Scene& scene, GameObject& root, const ContentDatabase& content) {
  AddSoHolder(scene, root, content);
  AddPrefabHolder(scene, root, content);
}

}  // namespace pg
