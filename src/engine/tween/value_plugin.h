#pragma once
// Internal to the tween engine: the plugin that moves one value from a start to
// an end through an accessor (a getter/setter pair, or a Transform property).
#include <functional>

#include "engine/math/vec.h"
#include "engine/tween/tween_node.h"

namespace pg::tween_detail {

// value = start + change * share, for every tweenable type.
inline float Mix(float start, float change, float s) { return start + change * s; }
inline Vec2 Mix(Vec2 start, Vec2 change, float s) { return start + change * s; }
inline Vec3 Mix(Vec3 start, Vec3 change, float s) { return start + change * s; }
inline Color Mix(Color a, Color c, float s) {
  return {a.r + c.r * s, a.g + c.g * s, a.b + c.b * s, a.a + c.a * s};
}
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

template <class T>
struct FunctionAccess {
  std::function<T()> get;
  std::function<void(T)> set;
  T Get() const { return get(); }
  void Set(T v) const { set(v); }
};

template <class T, class Access>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(Access access, T end) : access_(std::move(access)), end_(end) {}

  void Capture(bool relative) override {
    if (captured_) return;  // From() did it
    start_ = access_.Get();
    change_ = relative ? end_ : end_ - start_;
    captured_ = true;
  }
  void Apply(float eased, int cycle) override {
    access_.Set(Mix(start_, change_, eased + static_cast<float>(cycle)));
  }
  bool ApplyFrom(bool relative) override {
    T now = access_.Get();
    start_ = relative ? now + end_ : end_;
    change_ = now - start_;
    captured_ = true;
    access_.Set(start_);
    return true;
  }

 private:
  Access access_;
  T end_;
  T start_{};
  T change_{};
  bool captured_ = false;
};

}  // namespace pg::tween_detail
