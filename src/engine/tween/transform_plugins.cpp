/*
 * Turns eased progress into Transform writes for rotation, punch, jump, path and additive tweens.
 * Capture records the starting state, and Apply computes the value from that state instead of from
 * the previous frame's result. The additive plugin differs: it adds only the difference since its
 * last call. Where the cycle number is used, it adds whole extra changes, so each loop carries on
 * from the end of the one before.
 */
#include "engine/tween/transform_plugins.h"

#include <algorithm>
#include <cmath>

namespace pg::tween_detail {
namespace {

// Wraps an angle into (-180, 180]: 270 becomes -90 and -180 becomes 180. fmod keeps the sign of
// its input, hence a correction on both sides.
float ShortWay(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

}  // namespace

// --- euler rotation ----------------------------------------------------------

Vec3 EulerPlugin::Current() const { return local_ ? t_->localEulerAngles() : t_->eulerAngles(); }

void EulerPlugin::Capture(bool relative) {
  // ApplyFrom has already set the start and change and has moved the object; measuring again from
  // there would lose the rotation to return to.
  if (captured_) return;
  start_ = Current();
  change_ = relative ? end_ : end_ - start_;
  // Fast turns each axis the short way: from 350 to 10 the change of -340 becomes 20. A relative
  // change stays whole here, so 720 means two turns.
  if (!relative && mode_ == RotateMode::Fast)
    change_ = {ShortWay(change_.x), ShortWay(change_.y), ShortWay(change_.z)};
  captured_ = true;
}

void EulerPlugin::Apply(float eased, int cycle) {
  Vec3 e = start_ + change_ * (eased + static_cast<float>(cycle));
  if (local_)
    t_->SetLocalEulerAngles(e);
  else
    t_->SetEulerAngles(e);
}

// Swaps the roles: end_ says where the tween begins, and the present rotation is where it
// finishes. The start is applied at once, so the object does not wait at its old rotation.
bool EulerPlugin::ApplyFrom(bool relative) {
  Vec3 now = Current();
  start_ = relative ? now + end_ : end_;
  change_ = now - start_;
  if (mode_ == RotateMode::Fast) change_ = {ShortWay(change_.x), ShortWay(change_.y), ShortWay(change_.z)};
  captured_ = true;
  Apply(0, 0);
  return true;
}

// --- quaternion rotation -----------------------------------------------------

void QuaternionPlugin::Capture(bool relative) {
  start_ = local_ ? t_->localRotation() : t_->rotation();
  // Turns end_ from an offset into the final rotation, so a relative capture is meant to happen
  // once.
  if (relative) end_ = start_ * end_;
}

void QuaternionPlugin::Apply(float eased, int) {
  Quat q = Quat::Slerp(start_, end_, eased);
  if (local_)
    t_->SetLocalRotation(q);
  else
    t_->SetRotation(q);
}

// --- punch ---------------------------------------------------------------------

PunchPlugin::PunchPlugin(Transform& t, bool rotation, Vec3 punch, float duration, int vibrato,
                         float elasticity)
    : t_(&t),
      rotation_(rotation),
      punch_(punch),
      swings_(
          std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 0)) * duration)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchPlugin::Capture(bool) {
  startScale_ = t_->localScale();
  startRotation_ = t_->localRotation();
}

// Share of the punch at the turning points: out to the full punch, back past the
// start by `elasticity`, each swing smaller, and home at the last one.
float PunchPlugin::Key(int i) const {
  if (i <= 0 || i >= swings_) return 0;
  // With 4 swings and elasticity 0.5 the keys run 0, 1, -0.33, 0.33, 0. The constructor ensures at
  // least 2 swings, which keeps the divisor above zero.
  float amplitude = static_cast<float>(swings_ - i) / static_cast<float>(swings_ - 1);
  return i % 2 == 1 ? amplitude : -amplitude * elasticity_;
}

float PunchPlugin::Shape(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  float x = t * static_cast<float>(swings_);
  // At t = 1, x equals swings_; the cap keeps i in the last swing, so the result is the final key,
  // 0.
  int i = std::min(static_cast<int>(x), swings_ - 1);
  float f = x - static_cast<float>(i);
  // Half a cosine wave from 0 to 1, flat at both ends, so the motion slows into each turning point
  // and has no sharp corner there.
  float smooth = 0.5f - 0.5f * std::cos(f * math::kPi);
  return Key(i) + (Key(i + 1) - Key(i)) * smooth;
}

void PunchPlugin::Apply(float eased, int) {
  Vec3 offset = punch_ * Shape(eased);
  if (rotation_)
    t_->SetLocalRotation(startRotation_ * Quat::Euler(offset.x, offset.y, offset.z));
  else
    t_->SetLocalScale(startScale_ + offset);
}

// --- jump ----------------------------------------------------------------------

void JumpPlugin::Capture(bool relative) {
  start_ = local_ ? t_->localPosition() : t_->position();
  change_ = relative ? end_ : end_ - start_;
}

void JumpPlugin::Apply(float eased, int cycle) {
  Vec3 ground = start_ + change_ * (eased + static_cast<float>(cycle));
  float hops = eased * static_cast<float>(jumps_);
  float f = hops - std::floor(hops);  // place within the current hop
  // The arc 4f(1 - f) is 0 at both ends of a hop and 1 in the middle. With 2 jumps, eased 0.25
  // gives hops 0.5 and the full power_; at eased 1, f is 0 and the object is on the ground.
  Vec3 p = ground + Vec3{0, power_ * 4 * f * (1 - f), 0};
  if (local_)
    t_->SetLocalPosition(p);
  else
    t_->SetPosition(p);
}

// --- path ----------------------------------------------------------------------

void PathPlugin::Capture(bool relative) {
  // The present position becomes the first point, so the path begins where the object stands.
  // Relative waypoints are offsets from this position, not from one another.
  Vec3 from = t_->position();
  std::vector<Vec3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(from);
  for (Vec3 w : waypoints_) points.push_back(relative ? from + w : w);
  path_ = CatmullRomPath(std::move(points), resolution_);
}

void PathPlugin::Apply(float eased, int cycle) {
  const auto& pts = path_.points();
  // Moves the whole path by its start-to-end offset for each finished cycle, so the next one
  // begins where the last stopped.
  Vec3 shift = pts.empty() ? Vec3{} : (pts.back() - pts.front()) * static_cast<float>(cycle);
  t_->SetPosition(path_.PointAt(eased) + shift);
}

// --- additive ------------------------------------------------------------------

void BlendPlugin::Apply(float eased, int cycle) {
  Vec3 want = by_ * (eased + static_cast<float>(cycle));
  // Adding only the gain since the last call preserves what others do to the property in between.
  // With by_.x = 10, eased 0.3 then 0.5 adds 3, then 2; falling progress subtracts.
  Vec3 delta = want - applied_;
  applied_ = want;
  switch (property_) {
    case BlendProperty::Position:
      t_->SetPosition(t_->position() + delta);
      break;
    case BlendProperty::LocalPosition:
      t_->SetLocalPosition(t_->localPosition() + delta);
      break;
    case BlendProperty::LocalScale:
      t_->SetLocalScale(t_->localScale() + delta);
      break;
  }
}

}  // namespace pg::tween_detail
