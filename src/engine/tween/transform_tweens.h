#pragma once
// Tweens of a Transform: position, scale, rotation, punches, jumps, paths and
// additive moves. Each takes the transform as its target (tween::Kill(transform)
// finds it) and dies quietly, calling only OnKill, once the transform's
// GameObject is destroyed. Angles are degrees; positions world unless "Local".
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/tween/tween.h"

namespace pg {

class Transform;

enum class RotateMode : unsigned char {
  Fast,           // each angle the short way round
  FastBeyond360,  // angles exactly as given: 360 is a full turn
};

namespace tween {

Tween Move(Transform& t, Vec3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vec3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

// Local scale.
Tween Scale(Transform& t, Vec3 end, float duration);
Tween Scale(Transform& t, float uniform, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);

Tween Rotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& t, Quat end, float duration);
Tween LocalRotateQuaternion(Transform& t, Quat end, float duration);

// Swings the local scale (or local rotation, in degrees) away by `punch` and back,
// ending exactly where it began. vibrato: swings per second; elasticity 0..1: how
// far each swing back overshoots the start (0 never, 1 as far as the punch).
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, Vec3 punchDegrees, float duration, int vibrato = 10, float elasticity = 1);

// Moves to `end` while hopping `jumps` times `power` units up the y axis.
Tween Jump(Transform& t, Vec3 end, float power, int jumps, float duration);
Tween LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration);

// Moves through the waypoints on a Catmull-Rom curve from the present position, at
// an even speed; `resolution` samples per segment measure the curve.
Tween Path(Transform& t, std::vector<Vec3> waypoints, float duration, int resolution = 10);

// Additive: each adds its own share of `by`, so several on one transform sum up
// and each takes back only its own share when it loops back.
Tween BlendableMove(Transform& t, Vec3 by, float duration);
Tween BlendableLocalMove(Transform& t, Vec3 by, float duration);
Tween BlendableScale(Transform& t, Vec3 by, float duration);

}  // namespace tween
}  // namespace pg
