/*
 * Declares the plugins through which a tween animates a Transform. Capture fixes the starting
 * state and must come before the first Apply, which writes the value for a given eased progress
 * and cycle. EulerPlugin can instead start through ApplyFrom, and BlendPlugin needs no capture.
 * The plugins point to a Transform they do not own, so it must outlive their use of it.
 */
#pragma once
// Internal to the tween engine: what the transform tweens animate.
#include <vector>

#include "engine/math/quat.h"
#include "engine/object/transform.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_node.h"

namespace pg::tween_detail {

// A Transform property read and written through two plain functions.
template <class T>
struct TransformAccess {
  Transform* transform;
  // Get and Set call these pointers unchecked, so both must be set, as must transform.
  T (*get)(const Transform&);
  void (*set)(Transform&, T);
  T Get() const { return get(*transform); }
  void Set(T v) const { set(*transform, v); }
};

// Interpolates the three angles separately, so outside Fast mode it can turn through more than a
// full circle.
class EulerPlugin final : public TweenPlugin {
 public:
  EulerPlugin(Transform& t, bool local, Vec3 end, RotateMode mode)
      : t_(&t), local_(local), end_(end), mode_(mode) {}
  void Capture(bool relative) override;
  void Apply(float eased, int cycle) override;
  bool ApplyFrom(bool relative) override;

 private:
  Vec3 Current() const;
  Transform* t_;
  bool local_;
  // end_ is the target, or an offset when relative; change_ is what one full cycle adds to start_.
  Vec3 end_, start_{}, change_{};
  RotateMode mode_;
  bool captured_ = false;
};

// Follows the arc between two orientations and ignores the cycle, so every loop covers the same
// arc.
class QuaternionPlugin final : public TweenPlugin {
 public:
  QuaternionPlugin(Transform& t, bool local, Quat end) : t_(&t), local_(local), end_(end) {}
  void Capture(bool relative) override;
  void Apply(float eased, int cycle) override;

 private:
  Transform* t_;
  bool local_;
  Quat end_, start_{};
};

// Swings the local scale or local rotation around its captured value. Both ends of the swing add
// nothing, so the property finishes where it started.
class PunchPlugin final : public TweenPlugin {
 public:
  PunchPlugin(Transform& t, bool rotation, Vec3 punch, float duration, int vibrato, float elasticity);
  void Capture(bool relative) override;
  void Apply(float eased, int cycle) override;

 private:
  float Key(int i) const;
  float Shape(float t) const;
  Transform* t_;
  bool rotation_;
  Vec3 punch_;
  // Vibrato times duration, rounded, and at least 2: vibrato 10 over 0.5 s gives 5.
  int swings_;
  // Clamped to 0..1: at 0 the backward swings stop at the start, at 1 they pass it by their full
  // amplitude.
  float elasticity_;
  Vec3 startScale_{};
  Quat startRotation_{};
};

// Moves along a straight line while adding equal hops on the y axis; a jump count below 1 becomes
// 1.
class JumpPlugin final : public TweenPlugin {
 public:
  JumpPlugin(Transform& t, bool local, Vec3 end, float power, int jumps)
      : t_(&t), local_(local), end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}
  void Capture(bool relative) override;
  void Apply(float eased, int cycle) override;

 private:
  Transform* t_;
  bool local_;
  Vec3 end_, start_{}, change_{};
  float power_;
  int jumps_;
};

// Moves in world space along a spline that can only be built in Capture, since its first point is
// the object's position at that moment.
class PathPlugin final : public TweenPlugin {
 public:
  PathPlugin(Transform& t, std::vector<Vec3> waypoints, int resolution)
      : t_(&t), waypoints_(std::move(waypoints)), resolution_(resolution) {}
  void Capture(bool relative) override;
  void Apply(float eased, int cycle) override;

 private:
  Transform* t_;
  std::vector<Vec3> waypoints_;
  int resolution_;
  CatmullRomPath path_;
};

enum class BlendProperty : unsigned char { Position, LocalPosition, LocalScale };

// Keeps no starting value, so Capture has nothing to record and several of these can add to one
// property at once.
class BlendPlugin final : public TweenPlugin {
 public:
  BlendPlugin(Transform& t, BlendProperty property, Vec3 by) : t_(&t), property_(property), by_(by) {}
  void Capture(bool) override {}
  void Apply(float eased, int cycle) override;

 private:
  Transform* t_;
  BlendProperty property_;
  Vec3 by_;
  Vec3 applied_{};  // this tween's share so far
};

}  // namespace pg::tween_detail
