#include "game/scene/content_scene.h"

#include "game/content/content_database.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"

namespace pg {

void AddContentControllers(Scene& scene, GameObject& root, const ContentDatabase& content) {
  SOHolder& data = scene.CreateObject("SOHolder", &root).AddComponent<SOHolder>();
  data.weaponDataObjects = content.weaponDataObjects();
  data.content = &content;
  scene.CreateObject("PrefabHolder", &root).AddComponent<PrefabHolder>().content = &content;
}

}  // namespace pg
