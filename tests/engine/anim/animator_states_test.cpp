// States, parameters and transitions of the Animator.
#include <gtest/gtest.h>

#include "anim_world.h"

namespace pg {
namespace {

// Two states "a" and "b", each playing a 1 s clip that plays once.
std::shared_ptr<AnimatorController> TwoStates(std::vector<AnimParameter> parameters = {}) {
  // Transitions name states by their place in this list, so "a" is 0 and "b" is 1; conditions name
  // parameters the same way. Each state gets a clip of its own, so a test can change one without
  // touching the other.
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = std::move(parameters);
  controller->states.push_back({"a", AnimWorld::Clip(1), false, 1});
  controller->states.push_back({"b", AnimWorld::Clip(1), false, 1});
  return controller;
}

TEST(AnimatorStates, ExitTimeTransitionWaitsForTheFractionOfTheClip) {
  auto controller = TwoStates();
  // From state 0 to state 1 with no conditions, so the exit time alone decides: half of a 1 s clip
  // is 0.5 s, or 8 frames of 1/16 s.
  controller->transitions.push_back({0, 1, {}, true, 0.5f});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  world.Frames(7);  // 0.4375 s
  EXPECT_EQ(animator.currentStateName(), "a");
  world.Frames(1);  // 0.5 s
  EXPECT_EQ(animator.currentStateName(), "b");
  // The new state starts from zero in the frame that enters it, and that frame adds no time to it.
  EXPECT_EQ(animator.stateTime(), 0);
}

TEST(AnimatorStates, ExitTimeBeyondOneCountsLoopsOfALoopingClip) {
  auto controller = TwoStates();
  controller->states[0].loop = true;
  controller->states[0].clip = AnimWorld::Clip(0.25f);
  // 2.5 passes of a 0.25 s clip make 0.625 s, which is 10 frames. Nine frames give 0.5625 s, still
  // short of it.
  controller->transitions.push_back({0, 1, {}, true, 2.5f});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  world.Frames(9);  // 2.25 passes
  EXPECT_EQ(animator.currentStateName(), "a");
  world.Frames(1);
  EXPECT_EQ(animator.currentStateName(), "b");
}

// Both directions listen to one trigger, so consuming it is what keeps the animator in "b".
TEST(AnimatorStates, TriggerIsConsumedByTheTransitionThatTakesIt) {
  // a -> b and b -> a on the same trigger: a trigger left set would bounce back.
  auto controller = TwoStates({{"go", AnimParamType::Trigger, 0}});
  const AnimCondition go{0, AnimConditionMode::If, 0};
  controller->transitions.push_back({0, 1, {go}, false, 0});
  controller->transitions.push_back({1, 0, {go}, false, 0});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  animator.SetTrigger("go");
  world.Frames(1);
  EXPECT_EQ(animator.currentStateName(), "b");
  EXPECT_FALSE(animator.GetBool("go"));
  // An odd count matters here: a trigger left set, bouncing once a frame, would go a, b, a and be
  // caught, while after an even count it would be back in "b" unnoticed.
  world.Frames(3);
  EXPECT_EQ(animator.currentStateName(), "b");
  // Setting it again proves that the way back works, so the stay in "b" above came from the spent
  // trigger and not from a dead transition.
  animator.SetTrigger("go");
  world.Frames(1);
  EXPECT_EQ(animator.currentStateName(), "a");
}

TEST(AnimatorStates, TriggerWaitsUntilATransitionTakesIt) {
  // The trigger is set before the exit time; it stays set and is used then.
  auto controller = TwoStates({{"go", AnimParamType::Trigger, 0}});
  // Both the condition and the exit time must hold. The trigger is there from the start, so the
  // 0.5 s mark decides the moment.
  controller->transitions.push_back({0, 1, {{0, AnimConditionMode::If, 0}}, true, 0.5f});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  animator.SetTrigger("go");
  world.Frames(4);
  EXPECT_EQ(animator.currentStateName(), "a");
  // Reading a trigger through GetBool does not use it up; the transition four frames later still
  // finds it set.
  EXPECT_TRUE(animator.GetBool("go"));
  world.Frames(4);
  EXPECT_EQ(animator.currentStateName(), "b");
  EXPECT_FALSE(animator.GetBool("go"));
}

// The bool stays true, so the condition holds in every frame, including those already spent in
// "b".
TEST(AnimatorStates, AnyStateTransitionNeverReentersItsTarget) {
  auto controller = TwoStates({{"dead", AnimParamType::Bool, 0}});
  controller->transitions.push_back({AnimTransition::kAnyState, 1, {{0, AnimConditionMode::If, 0}}, false, 0});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  animator.SetBool("dead", true);
  world.Frames(4);
  EXPECT_EQ(animator.currentStateName(), "b");
  // The first frame enters "b" at time 0 and the other three add 3/16 s. Entering again each frame
  // would leave the time at 0.
  EXPECT_EQ(animator.stateTime(), 3 * AnimWorld::kStep);  // entered once, not every frame
}

// One row of the table: a parameter of the given type, the condition on it, and whether one frame
// takes the transition. For Bool and Trigger a value other than 0 means set, and the rows leave
// the threshold at 0.
struct ConditionCase {
  AnimParamType type;
  AnimConditionMode mode;
  float threshold;
  float value;  // set before the frame
  bool taken;
};

class AnimatorConditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditions, DecideTheTransition) {
  const ConditionCase& c = GetParam();
  auto controller = TwoStates({{"p", c.type, 0}});
  // No exit time, so the condition alone decides, and a single frame is enough to see the result.
  controller->transitions.push_back({0, 1, {{0, c.mode, c.threshold}}, false, 0});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  switch (c.type) {
    case AnimParamType::Bool: animator.SetBool("p", c.value != 0); break;
    case AnimParamType::Int: animator.SetInt("p", static_cast<int>(c.value)); break;
    case AnimParamType::Float: animator.SetFloat("p", c.value); break;
    // SetTrigger takes no value, so a row with 0 leaves the trigger as it was declared, unset.
    case AnimParamType::Trigger: if (c.value != 0) animator.SetTrigger("p"); break;
  }
  world.Frames(1);
  EXPECT_EQ(animator.currentStateName(), c.taken ? "b" : "a");
}

using T = AnimParamType;
using M = AnimConditionMode;
// Each mode has a row that passes and one that does not, save that Trigger is tried with If only.
// Greater and Less are strict: a value equal to the threshold stays in "a". The float rows use
// binary fractions, so equal there means exactly equal. The cases are named by their position, so
// a row added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorConditions,
                         testing::Values(ConditionCase{T::Bool, M::If, 0, 1, true},
                                         ConditionCase{T::Bool, M::If, 0, 0, false},
                                         ConditionCase{T::Bool, M::IfNot, 0, 0, true},
                                         ConditionCase{T::Bool, M::IfNot, 0, 1, false},
                                         ConditionCase{T::Int, M::Greater, 2, 3, true},
                                         ConditionCase{T::Int, M::Greater, 2, 2, false},
                                         ConditionCase{T::Int, M::Less, 2, 1, true},
                                         ConditionCase{T::Int, M::Less, 2, 2, false},
                                         ConditionCase{T::Int, M::Equals, 2, 2, true},
                                         ConditionCase{T::Int, M::Equals, 2, 3, false},
                                         ConditionCase{T::Int, M::NotEqual, 2, 3, true},
                                         ConditionCase{T::Int, M::NotEqual, 2, 2, false},
                                         ConditionCase{T::Float, M::Greater, 0.5f, 0.75f, true},
                                         ConditionCase{T::Float, M::Greater, 0.5f, 0.5f, false},
                                         ConditionCase{T::Float, M::Less, 0.5f, 0.25f, true},
                                         ConditionCase{T::Float, M::Less, 0.5f, 0.5f, false},
                                         ConditionCase{T::Trigger, M::If, 0, 1, true},
                                         ConditionCase{T::Trigger, M::If, 0, 0, false}));

TEST(AnimatorParameters, SettersIgnoreUnknownNamesAndOtherTypes) {
  auto controller = TwoStates({{"n", AnimParamType::Int, 4}, {"f", AnimParamType::Float, 0}});
  AnimWorld world;
  Animator& animator = world.Animate(controller);
  // The value differs from the declared 4, so a setter that converted between types would show up
  // as 9.
  animator.SetFloat("n", 9);  // "n" is an int
  animator.SetInt("missing", 1);
  EXPECT_EQ(animator.GetInt("n"), 4);
  // An unknown name reads as 0. Getting 1 here would mean that SetInt had created the parameter.
  EXPECT_EQ(animator.GetInt("missing"), 0);
}

}  // namespace
}  // namespace pg
