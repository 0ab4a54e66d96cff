/*
 * Runs a controller's state machine on one game object. Each state change goes through EnterState,
 * which rewinds the clock and rebinds the tracks, so targets_ lines up with the current clip's
 * tracks. Advance then does a frame in fixed order: events, clock, transition, track sampling.
 * Event handlers can call back into this class, so the event step reports whether the state it
 * began with still stands, and the frame ends there if not.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/anim_operations.h"
#include "engine/anim/animator_system.h"
#include "engine/math/quat.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/service/current_services.h"

namespace pg {

namespace {

// Walks down one child per '/' part: "Body/Arm" takes the child "Body" (begin 0, end 4), then
// "Arm" (begin 5, end 8). An empty path is the root itself, a missing part gives null, and among
// children of equal name the first wins.
GameObject* FindPath(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  size_t begin = 0;
  while (at && begin < path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    const std::string_view name(path.data() + begin, end - begin);
    GameObject* next = nullptr;
    for (Transform* child : at->transform().children())
      if (child->gameObject().name() == name) { next = &child->gameObject(); break; }
    at = next;
    begin = end + 1;
  }
  return at;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  if (controller_)
    for (const AnimParameter& p : controller_->parameters) values_.push_back(p.initial);
  EnterState(controller_ ? controller_->defaultState : 0);
}

// Index into values_, which SetController fills in parameter order. It is -1 without a controller,
// for an unknown name and for a name of another type; callers test for that before indexing.
int Animator::Parameter(std::string_view name, AnimParamType type) const {
  if (!controller_) return -1;
  const auto& params = controller_->parameters;
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return params[i].type == type ? static_cast<int>(i) : -1;
  return -1;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimParamType::Bool); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetInt(std::string_view name, int value) {
  if (int i = Parameter(name, AnimParamType::Int); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimParamType::Float); i >= 0) values_[static_cast<size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimParamType::Bool);
  if (i < 0) i = Parameter(name, AnimParamType::Trigger);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
int Animator::GetInt(std::string_view name) const {
  const int i = Parameter(name, AnimParamType::Int);
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimParamType::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

bool Animator::Play(std::string_view stateName) {
  if (!controller_) return false;
  const int state = controller_->FindState(std::string(stateName));
  if (state < 0) return false;
  EnterState(state);
  return true;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  if (!controller_ || state_ >= static_cast<int>(controller_->states.size())) return none;
  return controller_->states[static_cast<size_t>(state_)].name;
}

// A 2 s clip played for 5 s gives 2.5. Without a clip the result is 0, so an exit time above 0 is
// not reached there.
float Animator::normalizedTime() const {
  if (!controller_ || state_ >= static_cast<int>(controller_->states.size())) return 0;
  const AnimClip* clip = controller_->states[static_cast<size_t>(state_)].clip.get();
  return clip && clip->length > 0 ? static_cast<float>(played_ / clip->length) : 0.0f;
}

// Entering the same state again also raises entered_, which lets FireRange notice a restart that
// the state index alone would hide. With atStart_ set, events at time 0 fire on the next advance
// that moves the clock.
void Animator::EnterState(int state) {
  state_ = state;
  played_ = 0;
  atStart_ = true;
  ++entered_;
  BindTracks();
}

void Animator::BindTracks() {
  targets_.clear();
  if (!live_ || !controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return;
  const AnimClip* clip = controller_->states[static_cast<size_t>(state_)].clip.get();
  if (!clip) return;
  // A path that finds nothing still adds an entry, since ApplyTracks pairs targets_[i] with
  // tracks[i].
  for (const AnimTrack& track : clip->tracks) targets_.push_back(Ref<GameObject>(FindPath(gameObject(), track.path)));
}

// live_ is set first because BindTracks returns early without it. OnDisable keeps the state, clock
// and parameters, so play resumes where it stopped.
void Animator::OnEnable() {
  live_ = true;
  BindTracks();
  if (auto* system = FindService<AnimatorSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
  live_ = false;
  targets_.clear();
  if (auto* system = FindService<AnimatorSystem>()) system->Remove(*this);
}

void Animator::Advance(float scaledDelta, const AnimOperations& operations) {
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return;
  // An event may replace the controller; keep this one alive until the frame is done.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  const AnimState& state = controller_->states[static_cast<size_t>(state_)];
  // A delta of 0.1 s at speed 2 and state speed 0.5 gives a step of 0.1 s. A step of 0 fires no
  // events, yet transitions are still tried and tracks sampled.
  const double step = static_cast<double>(scaledDelta) * speed_ * state.speed;
  if (state.clip && step > 0) {
    // Returns before the step is added: if an event entered another state, played_ now belongs to
    // that state and must stay 0.
    if (!FireEvents(step, operations)) return;
    played_ += step;
    atStart_ = false;
  }
  TakeTransition();
  ApplyTracks(operations);
}

bool Animator::FireEvents(double step, const AnimOperations& operations) {
  const AnimState& state = controller_->states[static_cast<size_t>(state_)];
  const AnimClip& clip = *state.clip;
  const double length = clip.length;
  if (clip.events.empty() || length <= 0) return true;
  const double from = played_, to = played_ + step;
  // Clamped to the length: a 1 s clip at 0.9 s with a step of 0.2 covers 0.9 to 1.0, and the next
  // frame, starting at 1.1, fires nothing.
  if (!state.loop) {
    if (from >= length && !atStart_) return true;
    return FireRange(clip, static_cast<float>(from), static_cast<float>(std::min(to, length)), atStart_, operations);
  }
  // Each pass over the clip fires its events; a frame may cross several loop ends.
  double loop = std::floor(from / length);
  float lo = static_cast<float>(from - loop * length);
  bool inclusive = atStart_;
  // A 1 s clip at 0.75 s with a step of 1.5 makes the passes 0.75 to 1, 0 to 1 and 0 to 0.25.
  // Landing exactly on a loop end adds a pass from 0 to 0 that fires the start events; the next
  // frame excludes its lower bound, so they do not fire twice.
  for (;;) {
    const double loopEnd = (loop + 1) * length;
    const float hi = static_cast<float>(std::min(to, loopEnd) - loop * length);
    if (!FireRange(clip, lo, hi, inclusive, operations)) return false;
    if (to < loopEnd) return true;
    loop += 1;
    lo = 0;
    inclusive = true;  // the next loop's start events belong to this frame
  }
}

// Takes times above `from` up to and including `to`; `inclusive` adds `from` itself. Consecutive
// frames share a bound, and this gives an event on it to the earlier one. The break needs events
// sorted by time, as ReadAnimClip leaves them.
bool Animator::FireRange(const AnimClip& clip, float from, float to, bool inclusive,
                         const AnimOperations& operations) {
  const unsigned entered = entered_;
  for (const AnimEvent& event : clip.events) {
    if (event.time > to) break;
    if (event.time < from || (event.time == from && !inclusive)) continue;
    operations.Call(event.operation, gameObject(), event.argument);
    if (entered != entered_ || !live_) return false;
  }
  return true;
}

bool Animator::Holds(const AnimCondition& c) const {
  const float v = values_[static_cast<size_t>(c.parameter)];
  switch (c.mode) {
    case AnimConditionMode::If: return v != 0;
    case AnimConditionMode::IfNot: return v == 0;
    case AnimConditionMode::Greater: return v > c.value;
    case AnimConditionMode::Less: return v < c.value;
    case AnimConditionMode::Equals: return v == c.value;
    case AnimConditionMode::NotEqual: return v != c.value;
  }
  return false;
}

void Animator::TakeTransition() {
  const float normalized = normalizedTime();
  for (const AnimTransition& t : controller_->transitions) {
    // Without the t.to test an any-state transition would restart its target every frame its
    // conditions hold. A transition with an explicit `from` may lead back to the same state.
    const bool fromHere = t.from == state_ || (t.from == AnimTransition::kAnyState && t.to != state_);
    if (!fromHere || (t.hasExitTime && normalized < t.exitTime)) continue;
    bool holds = true;
    for (const AnimCondition& c : t.conditions) holds = holds && Holds(c);
    if (!holds) continue;
    // Triggers are used up only by the transition taken; one that failed on another condition
    // leaves them set for later frames.
    for (const AnimCondition& c : t.conditions)
      if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimParamType::Trigger)
        values_[static_cast<size_t>(c.parameter)] = 0;
    EnterState(t.to);
    return;
  }
}

void Animator::ApplyTracks(const AnimOperations& operations) {
  const AnimState& state = controller_->states[static_cast<size_t>(state_)];
  if (!state.clip) return;
  const AnimClip& clip = *state.clip;
  const double length = clip.length;
  double t = played_;
  if (length > 0) t = state.loop ? std::fmod(played_, length) : std::min(played_, length);
  // A looping clip that just ended a pass shows its last frame, not its first.
  if (state.loop && t == 0 && played_ > 0) t = length;
  const float at = static_cast<float>(t);
  for (size_t i = 0; i < clip.tracks.size() && i < targets_.size(); ++i) {
    GameObject* target = targets_[i].TryGet();
    if (!target) continue;
    const AnimTrack& track = clip.tracks[i];
    const Color v = SampleTrack(track, at);
    switch (track.property) {
      case AnimProperty::Position: target->transform().SetLocalPosition({v.r, v.g, v.b}); break;
      case AnimProperty::Rotation: target->transform().SetLocalRotation(Quat::Euler(v.r, v.g, v.b)); break;
      case AnimProperty::Scale: target->transform().SetLocalScale({v.r, v.g, v.b}); break;
      case AnimProperty::Color:
        if (operations.colorSetter()) operations.colorSetter()(*target, v);
        break;
      case AnimProperty::Sprite:
        if (operations.spriteSetter() && !track.sprites.empty())
          operations.spriteSetter()(*target, track.sprites[static_cast<size_t>(KeyAtOrBefore(track, at))]);
        break;
      case AnimProperty::Active: target->SetActive(v.r != 0); break;
    }
  }
}

}  // namespace pg
