#pragma once
// FlowFixture: the save fixture's scene with its save controller set up and a
// game controller beside it, for the game-flow controllers to be added to and
// set up the way the start-up does.
#include <string>

#include "game/flow/game_controller.h"
#include "game/save/save_fixture.h"
#include "game/scene/game_scene.h"

namespace pg::testing {

class FlowFixture : public SaveFixture {
 protected:
  FlowFixture() : game(AddGameFlow(scene, controllers)) {
    saves.Init();
    game.Init();
  }

  // Added inactive, so scene values can be set before Start.
  template <class T>
  T& Add(const std::string& name) {
    GameObject& object = scene.CreateObject(name, &controllers);
    object.SetActive(false);
    return object.AddComponent<T>();
  }
  template <class T>
  T& Start(T& controller) {
    controller.gameObject().SetActive(true);
    controller.Init();
    return controller;
  }

  GameController& game;
};

}  // namespace pg::testing
