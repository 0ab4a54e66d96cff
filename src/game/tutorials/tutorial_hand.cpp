/*
 * Defines how the hand looks and where it points. Clip turns one list of key times into a rotation
 * track and a scale track, and MakeHandAnimatorController wraps such clips in states that can be
 * entered from any other state. HandTarget::ScreenPoint gives the screen point of a world position
 * or of a control's centre.
 */
#include "game/tutorials/tutorial_hand.h"

#include "engine/anim/animator_controller.h"
#include "engine/input/pointer.h"
#include "engine/service/current_services.h"
#include "engine/ui/rect_transform.h"

namespace pg {
namespace {

constexpr const char* kImagePath = "Image";

AnimTrack Track(AnimProperty property, std::vector<float> times, std::vector<Vec3> values) {
  AnimTrack track;
  track.path = kImagePath;
  track.property = property;
  track.times = std::move(times);
  for (const Vec3& v : values) track.values.push_back({v.x, v.y, v.z, 1});
  return track;
}

// The image's tilt (degrees) and scale about the finger's tip along a clip; the
// canvas owns UI positions, so the hand moves by scale and rotation only.
std::shared_ptr<AnimClip> Clip(const char* name, float length, std::vector<float> times,
                               std::vector<float> tilt, std::vector<float> scale) {
  auto clip = std::make_shared<AnimClip>();
  clip->name = name;
  clip->length = length;
  std::vector<Vec3> angles, scales;
  // tilt and scale are read by the index of times, so each needs at least as many entries as
  // times.
  for (size_t i = 0; i < times.size(); ++i) {
    angles.push_back({0, 0, tilt[i]});
    scales.push_back({scale[i], scale[i], 1});
  }
  // This track copies times because the next one moves it away; the order of the two matters.
  clip->tracks.push_back(Track(AnimProperty::Rotation, times, angles));
  clip->tracks.push_back(Track(AnimProperty::Scale, std::move(times), scales));
  return clip;
}

}  // namespace

std::optional<Vec3> HandPoseAngles(TutorialHandDirection direction) {
  switch (direction) {
    case TutorialHandDirection::PointUp:
      return Vec3{0, 0, 0};
    case TutorialHandDirection::PointDown:
      return Vec3{0, 0, 120};
    case TutorialHandDirection::PointRight:
      return Vec3{180, 0, 270};
    case TutorialHandDirection::PointLeft:
      return Vec3{0, 0, 40};
  }
  return std::nullopt;
}

std::shared_ptr<const AnimatorController> MakeHandAnimatorController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"AnimationIndex", AnimParamType::Int, 0},
                            {"Animate", AnimParamType::Trigger, 0}};
  auto state = [&](const char* name, std::shared_ptr<AnimClip> clip, bool loop) {
    controller->states.push_back({name, std::move(clip), loop, 1});
  };
  state("Idle", Clip("Idle", 1, {0}, {0}, {1}), true);
  // Indices 0..3 follow TutorialHandAnimation.
  state("Press", Clip("Press", 0.25f, {0, 0.25f}, {0, 0}, {1, 0.82f}), false);
  // Starts at the 0.82 scale where Press ends, so a release after a press continues without a jump
  // in size.
  state("Release", Clip("Release", 0.25f, {0, 0.25f}, {0, 0}, {0.82f, 1}), false);
  state("Tap", Clip("Tap", 0.5f, {0, 0.2f, 0.5f}, {0, 0, 0}, {1, 0.82f, 1}), true);
  state("Point", Clip("Point", 0.8f, {0, 0.4f, 0.8f}, {-6, 6, -6}, {1, 0.86f, 1}), true);
  // Idle is state 0, so animation i leads to state i + 1: Tap, with value 2, enters state 3. The
  // conditions name parameters by position, 1 for Animate and 0 for AnimationIndex, so reordering
  // the parameters or the states would break the match.
  for (int i = 0; i < 4; ++i)
    controller->transitions.push_back(
        {AnimTransition::kAnyState,
         i + 1,
         {{1, AnimConditionMode::If, 0}, {0, AnimConditionMode::Equals, static_cast<float>(i)}}});
  return controller;
}

std::optional<Vec2> HandTarget::ScreenPoint() const {
  // A world point takes precedence; the control is looked at only when there is none.
  if (world) {
    const Pointer* pointer = FindService<Pointer>();
    if (!pointer) return std::nullopt;
    return pointer->WorldToScreen({world->x, world->y});
  }
  const RectTransform* rect = control.TryGet();
  if (!rect || !rect->canvas()) return std::nullopt;
  // Uses the rect's centre, not its origin, so the hand points at the middle of the control
  // wherever its pivot lies.
  return rect->rootMatrix().Apply(rect->rect().center());
}

}  // namespace pg
