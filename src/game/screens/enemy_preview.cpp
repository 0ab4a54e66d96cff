/*
 * Picks the enemy type that represents a level and builds display-only copies of an enemy's looks.
 * The caller resolves the type to a template, then asks for one copy per standing place. Each copy
 * is cloned from the template's visual child, hidden, stripped of other components and placed, and
 * the caller activates it when it should appear.
 */
#include "game/screens/enemy_preview.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/render/renderer.h"
#include "game/content/level_data.h"

namespace pg {
namespace {

constexpr std::string_view kVisualChild = "Visual";

const GameObject* FindVisual(const GameObject& enemyTemplate) {
  // Only direct children are searched, and the first match wins.
  for (const Transform* child : enemyTemplate.transform().children())
    if (child->gameObject().name() == kVisualChild) return &child->gameObject();
  return nullptr;
}

// Sprites and the animator stay; relays, togglers and whatever else the enemy's
// looks carry go, so the copy answers no clip event and moves nothing but itself.
void KeepOnlyLooks(Scene& scene, GameObject& copy) {
  // The stack reaches every descendant. Objects left without a sprite or animator stay, because
  // their transforms still place their children.
  std::vector<GameObject*> pending{&copy};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    for (const auto& component : object->components())
      if (!dynamic_cast<Renderer*>(component.get()) && !dynamic_cast<Animator*>(component.get()))
        scene.Destroy(*component);
    for (Transform* child : object->transform().children()) pending.push_back(&child->gameObject());
  }
}

}  // namespace

std::optional<EnemyType> PreviewEnemyType(const LevelDataSO* level) {
  if (!level || level->waves.empty()) return std::nullopt;
  const WaveArchetypeSO* archetype = level->waves.back().archetype;
  if (!archetype || archetype->groups.empty() || archetype->groups.front().entries.empty())
    return std::nullopt;
  return archetype->groups.front().entries.front().enemyType;
}

GameObject* MakePreviewCopy(Scene& scene, const GameObject& enemyTemplate, Vec3 at, GameObject& parent) {
  const GameObject* visual = FindVisual(enemyTemplate);
  if (!visual) return nullptr;
  GameObject& copy = scene.Instantiate(*visual, &parent);
  // Hidden right away, so the copy is not seen before the opening animation reaches its preview
  // step.
  copy.SetActive(false);
  KeepOnlyLooks(scene, copy);
  copy.transform().SetPosition(at);
  copy.transform().SetRotation(Quat::Identity());
  return &copy;
}

}  // namespace pg
