#pragma once
// A real engine with one animated object (children "Body" and "Body/Arm") and
// an event operation that records what fired, for animator tests.
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/service/current_services.h"

namespace pg {

struct AnimWorld {
  // A binary fraction, so sums of frame times are exact.
  static constexpr float kStep = 1.0f / 16;

  Engine engine;
  Scene& scene = engine.CreateScene("test");
  GameObject& root = scene.CreateObject("root");
  GameObject& body = scene.CreateObject("Body", &root);
  GameObject& arm = scene.CreateObject("Arm", &body);
  std::vector<std::string> fired;

  AnimWorld() {
    GetService<AnimatorSystem>().operations().Register("Probe.Note", [this](GameObject&, const AnimArgument& a) {
      fired.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : "?");
    });
  }
  Animator& Animate(std::shared_ptr<const AnimatorController> controller) {
    return root.AddComponent<Animator>(std::move(controller));
  }
  void Frames(int count, float realDelta = kStep) {
    for (int i = 0; i < count; ++i) engine.Frame(realDelta);
  }

  static AnimEvent Note(float time, std::string what) { return {time, "Probe.Note", std::move(what)}; }
  static std::shared_ptr<AnimClip> Clip(float length, std::vector<AnimEvent> events = {}) {
    auto clip = std::make_shared<AnimClip>();
    clip->name = "clip";
    clip->length = length;
    clip->events = std::move(events);
    return clip;
  }
  // One state playing `clip`.
  static std::shared_ptr<AnimatorController> Single(std::shared_ptr<const AnimClip> clip, bool loop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"only", std::move(clip), loop, 1});
    return controller;
  }
};

}  // namespace pg
