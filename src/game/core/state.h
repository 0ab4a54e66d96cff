#pragma once
// IState: one state of a StateMachine. States are usually components; the machine
// calls OnEnter when it switches to the state, Tick on every machine tick while
// current, and OnExit when it leaves.

namespace pg {

class IState {
 public:
  virtual ~IState() = default;
  virtual void Tick() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};

}  // namespace pg
