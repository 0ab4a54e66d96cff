/*
 * Connects clips to the game through two component factories, handlers for clip events, and the
 * setters for colour and sprite. RegisterTrigger takes the AnimationTrigger method as a template
 * argument, so its lambda captures nothing and one body serves all five names. Handlers and
 * setters look up their component on the animated object when they run, and an object without it
 * is passed over.
 */
#include "game/scene/game_animation.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/animation_trigger.h"
#include "game/scene/enemy_relay_operations.h"

namespace pg {
namespace {

// The relay on the animated object itself: the clips' events are its own.
template <void (AnimationTrigger::*Method)()>
void RegisterTrigger(AnimOperations& operations, const char* name) {
  // The event's argument is dropped because the relay methods take none; the name given here must
  // match the one in the clip.
  operations.Register(name, [](GameObject& animated, const AnimArgument&) {
    if (auto* relay = animated.GetComponent<AnimationTrigger>()) (relay->*Method)();
  });
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<AnimationTrigger>("AnimationTrigger");
}

void RegisterGameAnimOperations(AnimOperations& operations) {
  RegisterTrigger<&AnimationTrigger::Trigger>(operations, "AnimationTrigger.Trigger");
  RegisterTrigger<&AnimationTrigger::Trigger2>(operations, "AnimationTrigger.Trigger2");
  RegisterTrigger<&AnimationTrigger::TinyVibration>(operations, "AnimationTrigger.TinyVibration");
  RegisterTrigger<&AnimationTrigger::MediumVibration>(operations, "AnimationTrigger.MediumVibration");
  RegisterTrigger<&AnimationTrigger::VictoryVibrate>(operations, "AnimationTrigger.VictoryVibrate");
  RegisterEnemyRelayOperations(operations);

  operations.SetColorSetter([](GameObject& object, Color color) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->color = color;
  });
  operations.SetSpriteSetter([](GameObject& object, const std::string& name) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->sprite = name;
  });
}

}  // namespace pg
