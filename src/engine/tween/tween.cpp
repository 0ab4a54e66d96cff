/*
 * Carries out the calls made on tween handles and builds tweens of plain values. A handle holds
 * just an id, so a method first looks its node up in the engine; if that fails, it does nothing or
 * returns an empty answer. Options write straight to the node, where later steps find them, while
 * kills, completion and restarts go through the engine.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/service/current_services.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_timeline.h"
#include "engine/tween/value_plugin.h"

namespace pg {

using tween_detail::Node;

namespace {

TweenEngine* Tweens() { return FindService<TweenEngine>(); }

Node* Resolve(TweenId id) {
  TweenEngine* e = Tweens();
  // The pointer is for use within the call: after a sweep the slot can hold another tween, which
  // only the id tells apart.
  return e ? e->Find(id) : nullptr;
}

// Options that shape the timeline only take effect before the tween starts.
Node* ResolveUnstarted(TweenId id, const char* option) {
  Node* n = Resolve(id);
  if (n && n->started) {
    log::Warning(std::string("tween: ") + option + " ignored on a tween that has started");
    return nullptr;
  }
  return n;
}

// Alpha of a colour, the other channels left as they are at each step.
class AlphaPlugin final : public tween_detail::TweenPlugin {
 public:
  AlphaPlugin(tween::Getter<Color> get, tween::Setter<Color> set, float end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Capture(bool relative) override {
    // After From, ApplyFrom has already fixed the range, and reading again would lose it: with end
    // 0 the getter now returns 0, so the change would be 0 - 0 and nothing would fade.
    if (captured_) return;
    start_ = get_().a;
    change_ = relative ? end_ : end_ - start_;
    captured_ = true;
  }
  void Apply(float eased, int cycle) override {
    // cycle adds whole changes: start 0.2, change 0.3, eased 0.5 and cycle 1 give 0.2 + 0.3 * 1.5
    // = 0.65.
    set_(get_().WithAlpha(start_ + change_ * (eased + static_cast<float>(cycle))));
  }
  bool ApplyFrom(bool relative) override {
    float now = get_().a;
    // Both ways end at the present alpha. With now 1 and end_ 0.25, the start is 0.25 and the
    // change 0.75; relative, the start is 1.25 and the change -0.25.
    start_ = relative ? now + end_ : end_;
    change_ = now - start_;
    captured_ = true;
    set_(get_().WithAlpha(start_));
    return true;
  }

 private:
  tween::Getter<Color> get_;
  tween::Setter<Color> set_;
  float end_, start_ = 0, change_ = 0;
  bool captured_ = false;
};

template <class T>
Tween MakeValue(tween::Getter<T> getter, tween::Setter<T> setter, T end, float duration) {
  TweenEngine* e = Tweens();
  // An empty std::function would throw when a step called it, so it gets a dead handle instead. No
  // target or guard is set here: what the functions capture must outlive the tween, unless the
  // caller adds SetTarget or SetLink.
  if (!e || !getter || !setter) return {};
  using Access = tween_detail::FunctionAccess<T>;
  auto plugin = std::make_unique<tween_detail::ValuePlugin<T, Access>>(
      Access{std::move(getter), std::move(setter)}, end);
  return Tween(e->CreateTweener(std::move(plugin), duration));
}

}  // namespace

// --- queries ---------------------------------------------------------------

template <class Self>
bool BasicTween<Self>::IsActive() const {
  return Resolve(id_) != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
  Node* n = Resolve(id_);
  // The flag is read from the root, because Pause and Play change nothing on a nested tween: it
  // runs or rests with its outermost sequence.
  return n && !n->completed && Tweens()->RootOf(*n).playing;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
  Node* n = Resolve(id_);
  return n && n->completed;
}

template <class Self>
float BasicTween<Self>::ElapsedPercentage(bool includeLoops) const {
  Node* n = Resolve(id_);
  return n ? tween_detail::ElapsedPercentage(*n, includeLoops) : 0.0f;
}

// --- control ---------------------------------------------------------------

template <class Self>
void BasicTween<Self>::Kill(bool complete) const {
  if (Node* n = Resolve(id_)) Tweens()->Kill(*n, complete);
}
template <class Self>
void BasicTween<Self>::Complete() const {
  if (Node* n = Resolve(id_)) Tweens()->Complete(*n);
}
template <class Self>
void BasicTween<Self>::Pause() const {
  if (Node* n = Resolve(id_); n && n->parent == 0) n->playing = false;
}
template <class Self>
void BasicTween<Self>::Play() const {
  if (Node* n = Resolve(id_); n && n->parent == 0) n->playing = true;
}
template <class Self>
void BasicTween<Self>::Restart(bool includeDelay) const {
  // The last argument decides whether the tween plays on; Rewind passes false. Without
  // includeDelay the clock is set to delay rather than 0, so the motion begins without waiting
  // again.
  if (Node* n = Resolve(id_)) Tweens()->Restart(*n, includeDelay, true);
}
template <class Self>
void BasicTween<Self>::Rewind() const {
  if (Node* n = Resolve(id_)) Tweens()->Restart(*n, true, false);
}

// --- options ---------------------------------------------------------------

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
  if (Node* n = Resolve(id_)) {
    n->ease.ease = ease;
    n->ease.curve.reset();
  }
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetEase(const AnimationCurve& curve) {
  // The node shares a copy, so the caller's curve may go away.
  if (Node* n = Resolve(id_)) n->ease.curve = std::make_shared<const AnimationCurve>(curve);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
  if (Node* n = ResolveUnstarted(id_, "SetDelay")) n->delay = std::max(0.0f, seconds);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
  if (Node* n = ResolveUnstarted(id_, "SetLoops")) {
    // Any negative count is stored as -1, so -5 also runs for ever.
    n->loops = loops < 0 ? -1 : std::max(1, loops);  // 0 plays once
    n->loopType = type;
  }
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetUpdate(bool ignoreTimeScale) {
  // Allowed while running: the engine picks the delta anew each frame, and only for top-level
  // tweens, so a nested tween follows its sequence's clock.
  if (Node* n = Resolve(id_)) n->unscaled = ignoreTimeScale;
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetTarget(const Object& target) {
  if (Node* n = Resolve(id_)) {
    n->target = {target.handle(), false};
    n->aliveAt = 0;
  }
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetTarget(const Transform& target) {
  if (Node* n = Resolve(id_)) {
    n->target = {target.gameObject().handle(), true};
    n->aliveAt = 0;
  }
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetLink(const GameObject& object) {
  if (Node* n = Resolve(id_)) {
    n->link = object.handle();
    n->aliveAt = 0;
  }
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
  if (Node* n = ResolveUnstarted(id_, "SetRelative")) n->relative = relative;
  return self();
}

template <class Self>
Self& BasicTween<Self>::From(bool relative) {
  Node* n = ResolveUnstarted(id_, "From");
  // Sequences are made without a plugin and end up at this warning. When the tween has started, n
  // is null and only the warning from ResolveUnstarted appears.
  if (n && !(n->plugin && n->plugin->ApplyFrom(relative)))
    log::Warning("tween: From() needs a tween with a single end value");
  return self();
}

template <class Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> fn) {
  if (Node* n = Resolve(id_)) n->onComplete = std::move(fn);
  return self();
}
template <class Self>
Self& BasicTween<Self>::OnKill(std::function<void()> fn) {
  if (Node* n = Resolve(id_)) n->onKill = std::move(fn);
  return self();
}
template <class Self>
Self& BasicTween<Self>::OnUpdate(std::function<void()> fn) {
  if (Node* n = Resolve(id_)) n->onUpdate = std::move(fn);
  return self();
}
template <class Self>
Self& BasicTween<Self>::OnStepComplete(std::function<void()> fn) {
  if (Node* n = Resolve(id_)) n->onStepComplete = std::move(fn);
  return self();
}

// The header declares these two extern, so their member bodies are instantiated here; another
// handle type would need its own line.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// --- free functions ----------------------------------------------------------

namespace tween {

Tween ToValue(Getter<float> g, Setter<float> s, float end, float d) {
  return MakeValue(std::move(g), std::move(s), end, d);
}
Tween ToValue(Getter<Vec2> g, Setter<Vec2> s, Vec2 end, float d) {
  return MakeValue(std::move(g), std::move(s), end, d);
}
Tween ToValue(Getter<Vec3> g, Setter<Vec3> s, Vec3 end, float d) {
  return MakeValue(std::move(g), std::move(s), end, d);
}
Tween ToValue(Getter<Color> g, Setter<Color> s, Color end, float d) {
  return MakeValue(std::move(g), std::move(s), end, d);
}

Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
  TweenEngine* e = Tweens();
  if (!e || !getter || !setter) return {};
  return Tween(e->CreateTweener(std::make_unique<AlphaPlugin>(std::move(getter), std::move(setter), endAlpha),
                                duration));
}

Sequence MakeSequence() {
  TweenEngine* e = Tweens();
  return e ? Sequence(e->CreateSequence()) : Sequence();
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
  Sequence s = MakeSequence();
  // The interval goes first, so the callback lands at its end; a negative time counts as 0.
  s.AppendInterval(std::max(0.0f, seconds)).AppendCallback(std::move(fn)).SetUpdate(ignoreTimeScale);
  // Converts to a Tween with the same id, so killing it before the time is up cancels the call.
  return s;
}

int Kill(const Object& target, bool complete) {
  TweenEngine* e = Tweens();
  return e ? e->KillTarget({target.handle(), false}, complete) : 0;
}

int Kill(const Transform& target, bool complete) {
  // The key must match what SetTarget(const Transform&) stores: the GameObject's handle with true.
  // Object targets carry false.
  TweenEngine* e = Tweens();
  return e ? e->KillTarget({target.gameObject().handle(), true}, complete) : 0;
}

void KillAll() {
  if (TweenEngine* e = Tweens()) e->KillAll();
}

}  // namespace tween
}  // namespace pg
