#pragma once
// The tutorial hand's poses, its animator (four states picked by
// "AnimationIndex" when "Animate" fires) and what it points at: a world point
// (a board piece or cell) or a UI control, mapped to the screen every frame so
// the hand stays on it at any window size and while the UI moves.
#include <memory>
#include <optional>

#include "engine/math/vec.h"
#include "engine/object/ref.h"

namespace pg {

struct AnimatorController;
class RectTransform;

enum class TutorialHandDirection { PointUp = 0, PointDown = 1, PointRight = 2, PointLeft = 3 };
enum class TutorialHandAnimation { Press = 0, Release = 1, Tap = 2, Point = 3 };

// The hand rect's world Euler angles for a pose; none for any other value.
std::optional<Vec3> HandPoseAngles(TutorialHandDirection direction);

// The hand's animator: the states "Press", "Release", "Tap" and "Point" scale and
// tilt the child "Image" about the finger's tip, which sits at the hand's origin.
std::shared_ptr<const AnimatorController> MakeHandAnimatorController();

struct HandTarget {
  std::optional<Vec3> world;
  Ref<RectTransform> control;

  // Screen pixels (y up); none when the control is gone or no camera maps the world.
  std::optional<Vec2> ScreenPoint() const;
};

}  // namespace pg
