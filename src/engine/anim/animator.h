#pragma once
// Animator: plays the states of an AnimatorController on its object. The
// AnimatorSystem advances every enabled animator once per frame, before Update,
// on scaled game time times the animator's speed and the state's speed. A frame
// advances the state's clip, fires the events it passed (each once, in time
// order, every loop), takes at most one transition and then samples the tracks
// of the state it ends in.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"

namespace pg {

class AnimOperations;
class GameObject;

class Animator final : public ComponentOf<Animator> {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Resets the parameters to their initial values and enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Unknown names, or names of another type, are ignored as setters and read
  // as 0 / false.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // bools and triggers
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Starts a state from its beginning; false if there is no such state.
  bool Play(std::string_view stateName);
  int currentState() const { return state_; }
  const std::string& currentStateName() const;
  float stateTime() const { return static_cast<float>(played_); }  // seconds, loops counted
  float normalizedTime() const;                                    // loops counted

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

  // AnimatorSystem side: one frame of `scaledDelta` seconds.
  void Advance(float scaledDelta, const AnimOperations& operations);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  int Parameter(std::string_view name, AnimParamType type) const;
  bool Holds(const AnimCondition& condition) const;
  void EnterState(int state);
  void BindTracks();
  // Fires the events of the current clip passed between played_ and played_ + step.
  // False when an event changed the state or stopped this animator.
  bool FireEvents(double step, const AnimOperations& operations);
  bool FireRange(const AnimClip& clip, float from, float to, bool inclusive, const AnimOperations& operations);
  void TakeTransition();
  void ApplyTracks(const AnimOperations& operations);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // one per parameter
  int state_ = 0;
  double played_ = 0;      // seconds in the current state, loops counted
  bool atStart_ = true;    // events at the clip's time 0 have yet to fire
  unsigned entered_ = 0;   // counts state entries, so a firing event's state change is seen
  float speed_ = 1;
  Transient<std::vector<Ref<GameObject>>> targets_;  // one per track of the current clip
  // Place in the AnimatorSystem's list plus one; 0 outside it, which is also what
  // a copy starts with.
  Transient<int> slot_;
  Transient<bool> live_ = false;                     // enabled; tracks bound
};

}  // namespace pg
