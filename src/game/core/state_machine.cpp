/*
 * Runs one current state and switches it when a condition holds. Transitions are filed under the
 * class of their source state, and SetState selects the new state's list on entry. Tick takes at
 * most one transition and then ticks the current state, so a newly entered state gets its first
 * Tick in the same call.
 */
#include "game/core/state_machine.h"

#include "engine/object/game_object.h"
#include "game/core/tov_log.h"

namespace pg {

StateMachine::StateRef::StateRef(IState* state)
    : state_(state), object_(dynamic_cast<Object*>(state)), isObject_(object_.alive()) {}

IState* StateMachine::StateRef::get() const {
  // A state that was a live Object when stored reads as null once that object is gone. A state
  // that is not an Object has no such check and must outlive the machine.
  if (isObject_ && !object_) return nullptr;
  return state_;
}

void StateMachine::Init() { statePropertiesManager_ = GetComponent<StatePropertiesManager>(); }

void StateMachine::AddTransition(IState* from, IState* to, std::function<bool()> condition) {
  if (!from || !to) {
    TovLog::LogError("A transition needs both a source and a target state!", this);
    return;
  }
  // Keyed by the state's runtime class, so two states of one class share their outgoing
  // transitions.
  transitions_[std::type_index(typeid(*from))].emplace_back(to, std::move(condition));
}

void StateMachine::AddAnyTransition(IState* to, std::function<bool()> condition) {
  if (!to) {
    TovLog::LogError("A transition needs a target state!", this);
    return;
  }
  anyTransitions_.emplace_back(to, std::move(condition));
}

void StateMachine::SetState(IState* state) {
  if (!state) {
    TovLog::LogError("SetState called without a state; keeping the current one.", this);
    return;
  }
  IState* current = currentState_.get();
  if (state == current) return;
  // Skipped when there is no current state or its object has been destroyed: a destroyed state
  // gets no OnExit.
  if (current) current->OnExit();
  currentState_ = state;
  auto it = transitions_.find(std::type_index(typeid(*state)));
  // Null when the class has no transitions yet. It is looked up only here, so a state's first
  // transition has to be added before the state is entered.
  currentTransitions_ = it == transitions_.end() ? nullptr : &it->second;
  state->OnEnter();
  if (const auto* component = dynamic_cast<const Component*>(state))
    debugCurrentState_ = component->gameObject().name() + " (" + component->TypeName() + ")";
  else
    debugCurrentState_ = ShortTypeName(typeid(*state));
}

void StateMachine::SetState(const std::type_info& type) {
  for (Component* c : gameObject().GetComponentsInChildren<Component>()) {
    // Exact class only: a state derived from the requested type does not match.
    if (typeid(*c) != type) continue;
    if (auto* state = dynamic_cast<IState*>(c)) {
      SetState(state);
      return;
    }
  }
  ReportMissingState(ShortTypeName(type));
}

void StateMachine::ReportMissingState(const std::string& typeName) {
  TovLog::LogError("No active state " + typeName + " found; keeping the current state.", this);
}

// Transitions from any state are tried before the current state's own, each list in the order
// added. If one of them targets the current state, it still wins while its condition holds;
// SetState then changes nothing and the state's own transitions wait.
const StateMachine::Transition* StateMachine::FindTransition() const {
  // The first true condition wins; later ones are not evaluated.
  for (const Transition& t : anyTransitions_)
    if (t.Condition()) return &t;
  if (const std::vector<Transition>* fromCurrent = currentTransitions_)
    for (const Transition& t : *fromCurrent)
      if (t.Condition()) return &t;
  return nullptr;
}

void StateMachine::Tick() {
  if (const Transition* taken = FindTransition()) {
    IState* target = taken->To.get();
    if (target)
      SetState(target);
    else
      TovLog::LogError("The target state of a transition is gone; keeping the current state.", this);
  }
  // Read afresh because SetState may just have replaced the current state.
  if (IState* current = currentState_.get()) current->Tick();
}

}  // namespace pg
