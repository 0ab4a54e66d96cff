#pragma once
// SceneFixture: a real Engine with one scene, run in fixed 1/60 s frames.
// CreateInactive builds an object that is activated later, so scene values can be
// set before its components' Awake (the way a loaded scene sets them).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"

namespace pg::test {

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  // As many frames as `seconds` hold, rounded to the nearest.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  GameObject& CreateInactive(std::string name, GameObject* parent = nullptr) {
    GameObject& g = scene.CreateObject(std::move(name), parent);
    g.SetActive(false);
    return g;
  }

  Engine engine{1};
  Scene& scene = engine.CreateScene("test");
};

}  // namespace pg::test
