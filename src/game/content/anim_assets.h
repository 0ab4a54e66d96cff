#pragma once
// Animation data as content assets: clips (assets/anim/clips) and animator
// controllers (assets/anim/controllers), found by file name. The clip and the
// controller are shared, read-only, by every Animator playing them.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_clip.h"
#include "engine/anim/animator_controller.h"

namespace pg {

class GameObject;

struct AnimClipAsset {
  std::string name;
  std::shared_ptr<const AnimClip> clip;
};

struct AnimControllerAsset {
  std::string name;
  std::shared_ptr<const AnimatorController> controller;
};

// An Animator of a template: the object it sits on, as a path of child names from
// the template's root ("" for the root), and the controller its data names.
struct TemplateAnimator {
  std::string path;
  std::shared_ptr<const AnimatorController> controller;
};

// Hands each Animator of a built template the controller the content resolved
// for it (the component factory only adds the Animator).
void BindTemplateAnimators(GameObject& templateRoot, const std::vector<TemplateAnimator>& animators);

}  // namespace pg
