#pragma once
// StateMachine: a component that switches between IState components. Transitions
// are keyed by the run-time type of their source state; any-state transitions are
// tested first. Tick() takes at most one transition, then ticks the current state.
// The machine never ticks itself: a derived machine calls Tick() once a frame.
// Conditions must not add transitions. States that are components are held by
// handle, so a destroyed state reads as none.
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "game/core/state.h"
#include "game/core/state_properties_manager.h"

namespace pg {

class StateMachine : public ComponentOf<StateMachine> {
 public:
  // A state together with the handle of its scene object, when it has one.
  class StateRef {
   public:
    StateRef() = default;
    StateRef(IState* state);  // implicit: a state converts freely
    IState* get() const;

   private:
    IState* state_ = nullptr;
    Ref<Object> object_;
    bool isObject_ = false;
  };

  struct Transition {
    Transition(IState* to, std::function<bool()> condition) : Condition(std::move(condition)), To(to) {}
    std::function<bool()> Condition;
    StateRef To;
    std::string TransitionName;  // never set
  };

  // Finds the flag holder on this object. Derived machines call this first, then
  // register their transitions.
  virtual void Init();

  void AddTransition(IState* from, IState* to, std::function<bool()> condition);
  void AddAnyTransition(IState* to, std::function<bool()> condition);

  // Switching to the current state again does nothing.
  void SetState(IState* state);
  // First active component of exactly this run-time type on this object or below;
  // when there is none the error is logged and the current state is kept.
  void SetState(const std::type_info& type);
  // First active component that is a T on this object or below; same failure rule.
  template <class T>
  void SetState() {
    static_assert(std::is_base_of_v<IState, T>, "a state implements IState");
    if (T* state = gameObject().GetComponentInChildren<T>())
      SetState(static_cast<IState*>(state));
    else
      ReportMissingState(ShortTypeName(typeid(T)));
  }

  IState* GetCurrentState() const { return currentState_.get(); }
  template <class T>
  bool IsIn() const {
    return dynamic_cast<const T*>(currentState_.get()) != nullptr;
  }
  // Object name and type of the current state, for inspection only.
  const std::string& DEBUG_CurrentState() const { return debugCurrentState_; }
  StatePropertiesManager* statePropertiesManager() const { return statePropertiesManager_.get(); }

  void Tick();

 private:
  const Transition* FindTransition() const;
  void ReportMissingState(const std::string& typeName);

  // Transitions and the current state are run-time data: a copy starts empty.
  Transient<StateRef> currentState_;
  Transient<std::string> debugCurrentState_;
  Transient<std::unordered_map<std::type_index, std::vector<Transition>>> transitions_;
  Transient<const std::vector<Transition>*> currentTransitions_;  // of the current state; null: none
  Transient<std::vector<Transition>> anyTransitions_;
  Transient<Ref<StatePropertiesManager>> statePropertiesManager_;
};

}  // namespace pg
