/*
 * Walks a list of path and controller pairs and sets each controller on the Animator found at that
 * path below the template's root, passing over paths that have none.
 */
#include "game/content/anim_assets.h"

#include "engine/anim/animator.h"
#include "engine/content/component_registry.h"

namespace pg {

void BindTemplateAnimators(GameObject& templateRoot, const std::vector<TemplateAnimator>& animators) {
  const PrefabContext at(templateRoot);
  for (const TemplateAnimator& a : animators)
    if (GameObject* object = at.Find(a.path))
      if (auto* animator = object->GetComponent<Animator>()) animator->SetController(a.controller);
}

}  // namespace pg
