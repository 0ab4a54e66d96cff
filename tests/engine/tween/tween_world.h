#pragma once
// A real engine and scene that tween tests drive frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_engine.h"

namespace pg {

// One engine with its scene; table tests make one per case.
struct TweenScene {
  // A binary fraction, so sums of frame times are exact.
  static constexpr float kStep = 1.0f / 16;

  Engine engine;
  Scene& scene = engine.CreateScene("test");
  float value = 0;
  std::vector<std::string> trace;

  // Runs whole frames covering `seconds` of real time.
  void Advance(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) engine.Frame(kStep);
  }
  Tween ValueTo(float end, float duration) {
    return tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  static Tween Linear(float& v, float end, float duration) {
    return tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
  // Records the callback with the scaled time, in milliseconds, of its frame.
  std::function<void()> At(std::string what) {
    return [this, what] {
      trace.push_back(what + "@" + std::to_string(std::lround(engine.time().time() * 1000)));
    };
  }
  GameObject& Make(const char* name, Vec3 at = {}) {
    GameObject& g = scene.CreateObject(name);
    g.transform().SetPosition(at);
    return g;
  }
};

class TweenWorld : public ::testing::Test, public TweenScene {};

}  // namespace pg
