/*
 * Builds the tweens that write to a Transform. A public function picks the plugin for its property
 * and passes it to Make, which has the engine create the node and ties it to the transform's
 * object. Whole vectors and single axes go through ValuePlugin; the other motions have plugins of
 * their own. The engine steps the tween in later passes, so options can still be chained on the
 * returned handle.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/object/game_object.h"
#include "engine/service/current_services.h"
#include "engine/tween/transform_plugins.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/value_plugin.h"

namespace pg::tween {

using namespace tween_detail;

namespace {

// Every transform tween guards the transform's object and targets the transform.
Tween Make(Transform& t, std::unique_ptr<TweenPlugin> plugin, float duration) {
  TweenEngine* e = FindService<TweenEngine>();
  // With no engine the caller gets a handle with slot 0, which never resolves, so options chained
  // on it do nothing.
  if (!e) return {};
  TweenId id = e->CreateTweener(std::move(plugin), duration);
  Node& n = e->NodeAt(id.slot);
  n.guard = t.gameObject().handle();
  // The true flag makes this the key that tween::Kill(const Transform&) builds. guard is a
  // separate field, so a later SetTarget changes the key but leaves this object guarded.
  n.target = {n.guard, true};
  return Tween(id);
}

template <class T>
Tween MakeValue(Transform& t, T (*get)(const Transform&), void (*set)(Transform&, T), T end, float duration) {
  using Access = TransformAccess<T>;
  // Access keeps the bare address of t, so get and set may run only while the object lives; the
  // guard set in Make ends the tween once it is gone.
  return Make(t, std::make_unique<ValuePlugin<T, Access>>(Access{&t, get, set}, end), duration);
}

// Returns a reference into v, so it serves both reads and writes; an index other than 0 or 1 gives
// z.
float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// One axis of a Vec3 property, as a float value: the other axes are read fresh.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3), int A>
Tween MakeAxis(Transform& t, float end, float duration) {
  // float is spelled out because T cannot be deduced through a lambda's conversion to a function
  // pointer, and that conversion needs lambdas without captures.
  return MakeValue<float>(
      t,
      [](const Transform& tr) {
        Vec3 v = (tr.*Get)();
        return Axis(v, A);
      },
      [](Transform& tr, float x) {
        // Reading again at each step lets axes be tweened side by side: at (2, 3, 0), an x step to
        // 5 writes (5, 3, 0) and keeps a 3 that another tween may have just written.
        Vec3 v = (tr.*Get)();
        Axis(v, A) = x;
        (tr.*Set)(v);
      },
      end, duration);
}

Vec3 Position(const Transform& t) { return t.position(); }
void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPosition(const Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
Vec3 LocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }

}  // namespace

Tween Move(Transform& t, Vec3 end, float d) { return MakeValue<Vec3>(t, Position, SetPosition, end, d); }
Tween MoveX(Transform& t, float end, float d) {
  return MakeAxis<&Transform::position, &Transform::SetPosition, 0>(t, end, d);
}
Tween MoveY(Transform& t, float end, float d) {
  return MakeAxis<&Transform::position, &Transform::SetPosition, 1>(t, end, d);
}
Tween MoveZ(Transform& t, float end, float d) {
  return MakeAxis<&Transform::position, &Transform::SetPosition, 2>(t, end, d);
}

Tween LocalMove(Transform& t, Vec3 end, float d) {
  return MakeValue<Vec3>(t, LocalPosition, SetLocalPosition, end, d);
}
Tween LocalMoveX(Transform& t, float end, float d) {
  return MakeAxis<&Transform::localPosition, &Transform::SetLocalPosition, 0>(t, end, d);
}
Tween LocalMoveY(Transform& t, float end, float d) {
  return MakeAxis<&Transform::localPosition, &Transform::SetLocalPosition, 1>(t, end, d);
}
Tween LocalMoveZ(Transform& t, float end, float d) {
  return MakeAxis<&Transform::localPosition, &Transform::SetLocalPosition, 2>(t, end, d);
}

Tween Scale(Transform& t, Vec3 end, float d) { return MakeValue<Vec3>(t, LocalScale, SetLocalScale, end, d); }
// uniform is the end scale, not a factor: 1.5 ends at (1.5, 1.5, 1.5).
Tween Scale(Transform& t, float uniform, float d) { return Scale(t, Vec3{uniform, uniform, uniform}, d); }
Tween ScaleX(Transform& t, float end, float d) {
  return MakeAxis<&Transform::localScale, &Transform::SetLocalScale, 0>(t, end, d);
}
Tween ScaleY(Transform& t, float end, float d) {
  return MakeAxis<&Transform::localScale, &Transform::SetLocalScale, 1>(t, end, d);
}
Tween ScaleZ(Transform& t, float end, float d) {
  return MakeAxis<&Transform::localScale, &Transform::SetLocalScale, 2>(t, end, d);
}

Tween Rotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  // The flag picks the space: false for world, true for local.
  return Make(t, std::make_unique<EulerPlugin>(t, false, euler, mode), d);
}
Tween LocalRotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  return Make(t, std::make_unique<EulerPlugin>(t, true, euler, mode), d);
}
Tween RotateQuaternion(Transform& t, Quat end, float d) {
  return Make(t, std::make_unique<QuaternionPlugin>(t, false, end), d);
}
Tween LocalRotateQuaternion(Transform& t, Quat end, float d) {
  return Make(t, std::make_unique<QuaternionPlugin>(t, true, end), d);
}

Tween PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  // Here the flag selects rotation instead of scale. The plugin gets d as passed, while the node's
  // own duration is clamped to at least 0.
  return Make(t, std::make_unique<PunchPlugin>(t, false, punch, d, vibrato, elasticity), d);
}
Tween PunchRotation(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Make(t, std::make_unique<PunchPlugin>(t, true, punch, d, vibrato, elasticity), d);
}

Tween Jump(Transform& t, Vec3 end, float power, int jumps, float d) {
  return Make(t, std::make_unique<JumpPlugin>(t, false, end, power, jumps), d);
}
Tween LocalJump(Transform& t, Vec3 end, float power, int jumps, float d) {
  return Make(t, std::make_unique<JumpPlugin>(t, true, end, power, jumps), d);
}

Tween Path(Transform& t, std::vector<Vec3> waypoints, float d, int resolution) {
  // Taken by value, so the caller's vector is left alone and the points can be moved on.
  return Make(t, std::make_unique<PathPlugin>(t, std::move(waypoints), resolution), d);
}

Tween BlendableMove(Transform& t, Vec3 by, float d) {
  return Make(t, std::make_unique<BlendPlugin>(t, BlendProperty::Position, by), d);
}
Tween BlendableLocalMove(Transform& t, Vec3 by, float d) {
  return Make(t, std::make_unique<BlendPlugin>(t, BlendProperty::LocalPosition, by), d);
}
Tween BlendableScale(Transform& t, Vec3 by, float d) {
  return Make(t, std::make_unique<BlendPlugin>(t, BlendProperty::LocalScale, by), d);
}

}  // namespace pg::tween
