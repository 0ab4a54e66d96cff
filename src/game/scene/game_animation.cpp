#include "game/scene/game_animation.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/anim_operation_kinds.h"
#include "game/enemies/animation_trigger.h"

namespace pg {

void RegisterAnimComponents(ComponentRegistry& registry) { registry.Register<Animator>("Animator"); }

void RegisterGameAnimOperations(AnimOperations& operations) {
#define PG_REGISTER_ANIM_OPERATION(Class, Method)                                   \
  operations.Register(#Class "." #Method, [](GameObject& object, const AnimArgument&) { \
    if (auto* component = object.GetComponent<Class>()) component->Method();        \
  });
  PG_ANIM_OPERATIONS(PG_REGISTER_ANIM_OPERATION)
#undef PG_REGISTER_ANIM_OPERATION

  operations.SetColorSetter([](GameObject& object, Color color) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->color = color;
  });
  operations.SetSpriteSetter([](GameObject& object, const std::string& name) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->sprite = name;
  });
}

}  // namespace pg
