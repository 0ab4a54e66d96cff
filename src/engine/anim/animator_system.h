#pragma once
// AnimatorSystem: advances every enabled Animator once per frame, before Update,
// by the frame's scaled delta, as an engine module. The Engine owns one (a
// service of its registry); animators join it when enabled. It also holds the
// operations clip events call and the colour and sprite setters.
#include <vector>

#include "engine/anim/anim_operations.h"
#include "engine/service/engine_module.h"

namespace pg {

class Animator;
class Time;

class AnimatorSystem final : public EngineModule {
 public:
  explicit AnimatorSystem(const Time& time);
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  AnimOperations& operations() { return operations_; }
  const AnimOperations& operations() const { return operations_; }

  void Advance(float scaledDelta);
  void OnUpdate() override;  // Advance by this frame's scaled delta
  int activeCount() const;

  // Animator side.
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Compact();

  const Time& time_;
  AnimOperations operations_;
  std::vector<Animator*> animators_;  // null where one left while advancing
  bool advancing_ = false;
  bool holes_ = false;
};

}  // namespace pg
