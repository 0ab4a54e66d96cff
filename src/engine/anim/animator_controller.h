#pragma once
// An animator controller as data: parameters, states each playing one clip,
// and the transitions between them. Shared, read-only, by every Animator using it.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_clip.h"

namespace pg {

enum class AnimParamType { Trigger, Bool, Int, Float };

struct AnimParameter {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  float initial = 0;  // bools and triggers: != 0 is set
};

// Greater / Less / Equals / NotEqual compare int and float parameters with
// `value`; If / IfNot test bools and triggers.
enum class AnimConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
  int parameter = 0;  // index into the controller's parameters
  AnimConditionMode mode = AnimConditionMode::If;
  float value = 0;
};

struct AnimState {
  std::string name;
  std::shared_ptr<const AnimClip> clip;
  bool loop = true;
  float speed = 1;
};

struct AnimTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or any state (never to itself)
  int to = 0;
  std::vector<AnimCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;  // fraction of the clip played in this state, loops counted
};

struct AnimatorController {
  std::vector<AnimParameter> parameters;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;  // tried in order; the first that holds is taken
  int defaultState = 0;

  int FindParameter(const std::string& name) const;  // -1 if none
  int FindState(const std::string& name) const;      // -1 if none
};

}  // namespace pg
