#pragma once
// Tweens: values that change over time. The engine advances every tween once per
// frame, before Update, on scaled time unless SetUpdate(true).
//
//   tween::To([&] { return hp; }, [&](float v) { hp = v; }, 0.0f, 0.5f).SetEase(Ease::OutCubic);
//   Sequence s = tween::MakeSequence();
//   s.Append(tween::Move(t, {0, 2, 0}, 0.3f)).Join(tween::Scale(t, 1.2f, 0.3f)).AppendCallback(done);
//
// Rules of use:
// - Tween and Sequence are small handles: copy them freely. Once the tween is gone
//   (completed, killed, or its target, guarded object or link destroyed) the handle
//   is dead: calls on it do nothing and IsActive() is false.
// - A tween starts on the next engine frame. Set its options in the statement that
//   makes it, before it starts and before adding it to a sequence.
// - A tween added to a sequence is owned by it: control the sequence instead.
// - Callbacks may kill tweens, start new ones and destroy objects. OnKill may run
//   after the object that set it is gone: capture Ref<>s, not raw pointers.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/math/vec.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace pg {

class Object;
class GameObject;
class Transform;

enum class LoopType : unsigned char {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop goes on from where the last one ended
};

struct TweenId {
  uint32_t slot = 0;
  uint32_t id = 0;
  bool operator==(const TweenId&) const = default;
};

template <class Self>
class BasicTween {
 public:
  BasicTween() = default;
  explicit BasicTween(TweenId id) : id_(id) {}
  TweenId id() const { return id_; }
  friend bool operator==(const BasicTween& a, const BasicTween& b) { return a.id_ == b.id_; }

  bool IsActive() const;
  bool IsPlaying() const;   // active, not paused, not complete
  bool IsComplete() const;  // only seen in OnComplete, or inside a running sequence
  // Share of the time played, delay excluded: of all loops, or of the current one.
  float ElapsedPercentage(bool includeLoops = true) const;

  // Kill never calls OnComplete unless `complete` asks to finish first; OnKill
  // always runs. Complete() jumps to the end (no effect on endless loops).
  void Kill(bool complete = false) const;
  void Complete() const;
  void Pause() const;
  void Play() const;
  void Restart(bool includeDelay = true) const;
  void Rewind() const;  // back to the start values, paused

  Self& SetEase(Ease ease);
  Self& SetEase(const AnimationCurve& curve);
  Self& SetDelay(float seconds);
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  Self& SetUpdate(bool ignoreTimeScale);
  // The identity tween::Kill(target) looks for; a tween dies quietly with its target.
  Self& SetTarget(const Object& target);
  Self& SetTarget(const Transform& target);
  // Killed, without completing, once the object is destroyed.
  Self& SetLink(const GameObject& object);
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true);
  // Sets the end value at once and tweens back to the present value.
  Self& From(bool relative = false);

  Self& OnComplete(std::function<void()> fn);
  Self& OnKill(std::function<void()> fn);  // after completion or any kill
  Self& OnUpdate(std::function<void()> fn);
  Self& OnStepComplete(std::function<void()> fn);  // end of every loop

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  TweenId id_;
};

class Tween : public BasicTween<Tween> {
 public:
  using BasicTween::BasicTween;
};

// A timeline of tweens and callbacks. Times are seconds from the sequence's start.
// Build it in the statement or frame that makes it; it cannot change once started.
class Sequence : public BasicTween<Sequence> {
 public:
  using BasicTween::BasicTween;
  operator Tween() const { return Tween(id_); }

  Sequence& Append(Tween t);  // after everything so far
  Sequence& Join(Tween t);    // with the last tween appended, joined or inserted
  Sequence& Insert(float at, Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);  // shifts everything added so far
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

namespace tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

Tween ToValue(Getter<float> getter, Setter<float> setter, float end, float duration);
Tween ToValue(Getter<Vec2> getter, Setter<Vec2> setter, Vec2 end, float duration);
Tween ToValue(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 end, float duration);
Tween ToValue(Getter<Color> getter, Setter<Color> setter, Color end, float duration);

// Tweens whatever the getter reads to `end`; T (float, Vec2, Vec3 or Color) comes
// from `end`. The start value is read when the tween starts, after its delay.
template <class T>
Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end,
         float duration) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Color>,
                "tween::To animates float, Vec2, Vec3 or Color");
  return ToValue(std::move(getter), std::move(setter), end, duration);
}

// Tweens only the alpha of a colour; its other channels are read fresh each step.
Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);

Sequence MakeSequence();

// Calls fn once after `seconds` (of real time when ignoreTimeScale).
Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

// Kills every top-level tween whose target is `target` (tweens inside a sequence
// are left to it). Returns how many.
int Kill(const Object& target, bool complete = false);
int Kill(const Transform& target, bool complete = false);
// Kills every tween without completing it.
void KillAll();

}  // namespace tween
}  // namespace pg
