/*
 * Drives a StateMachine with three recording states and checks which state is current, which
 * conditions were asked and in what order the states were called. The states write to one shared
 * journal, so the order of calls across states can be compared as a single list. Conditions count
 * their evaluations, which tells a transition that was skipped from one that was asked and
 * answered false. Tests that care about a later step clear the journal first.
 */
#include "game/core/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scene_fixture.h"
#include "engine/log/log.h"

namespace pg {
namespace {

// Records every call in a shared journal as "<name>.<call>".
template <int Kind>
struct Recorder : ComponentOf<Recorder<Kind>>, IState {
  // Must be set before the machine touches the state, because Note dereferences it unchecked.
  // AddState does so; a state added by hand has to do it itself.
  std::vector<std::string>* journal = nullptr;
  void Note(const char* call) { journal->push_back(this->gameObject().name() + "." + call); }
  void Tick() override { Note("tick"); }
  void OnEnter() override { Note("enter"); }
  void OnExit() override { Note("exit"); }
};
using StateA = Recorder<0>;
using StateB = Recorder<1>;
using StateC = Recorder<2>;

class StateMachineTest : public test::SceneFixture {
 protected:
  // Each state gets a child object of its own, whose name becomes the prefix of its journal
  // entries.
  template <class S>
  S& AddState(const char* name) {
    S& s = scene.CreateObject(name, &root).AddComponent<S>();
    s.journal = &journal;
    return s;
  }
  // Counts its evaluations and answers `result`.
  std::function<bool()> Condition(int& calls, bool result) {
    // The counter is captured by reference and must outlive the machine's use of the condition,
    // while the answer is copied.
    return [&calls, result] {
      ++calls;
      return result;
    };
  }

  // Members are initialised in the order they are declared. AddState uses journal and root, so
  // both have to stand above a, b and c.
  std::vector<std::string> journal;
  GameObject& root = scene.CreateObject("machine");
  StateMachine& machine = root.AddComponent<StateMachine>();
  StateA& a = AddState<StateA>("a");
  StateB& b = AddState<StateB>("b");
  StateC& c = AddState<StateC>("c");
};

TEST_F(StateMachineTest, WithoutCurrentStateOnlyAnyTransitionsAreTested) {
  int fromA = 0, any = 0;
  // This condition would answer true, so its count of 0 shows that it was never asked.
  machine.AddTransition(&a, &b, Condition(fromA, true));
  machine.AddAnyTransition(&c, Condition(any, false));
  machine.Tick();
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  EXPECT_EQ(fromA, 0);
  EXPECT_EQ(any, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, FirstTrueTransitionWinsAndLaterConditionsAreNotEvaluated) {
  int any = 0, first = 0, second = 0;
  machine.AddAnyTransition(&c, Condition(any, false));
  machine.AddTransition(&a, &b, Condition(first, true));
  machine.AddTransition(&a, &c, Condition(second, true));
  machine.SetState(&a);
  // Drops the "a.enter" written by SetState, leaving only what the tick adds.
  journal.clear();

  machine.Tick();
  EXPECT_EQ(machine.GetCurrentState(), &b);
  EXPECT_EQ(any, 1);  // tested first, and false
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // The old state exits, the new one enters and ticks, all in this one tick.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "b.enter", "b.tick"}));
}

TEST_F(StateMachineTest, AnyTransitionIsTestedBeforeTheStatesOwn) {
  int any = 0, own = 0;
  machine.AddAnyTransition(&c, Condition(any, true));
  machine.AddTransition(&a, &b, Condition(own, true));
  machine.SetState(&a);
  machine.Tick();
  EXPECT_EQ(machine.GetCurrentState(), &c);
  EXPECT_EQ(own, 0);
}

TEST_F(StateMachineTest, AtMostOneTransitionPerTick) {
  int ab = 0, bc = 0;
  machine.AddTransition(&a, &b, Condition(ab, true));
  machine.AddTransition(&b, &c, Condition(bc, true));
  machine.SetState(&a);
  machine.Tick();
  EXPECT_EQ(machine.GetCurrentState(), &b);
  EXPECT_EQ(bc, 0);  // the new state's transitions wait for the next tick
  machine.Tick();
  EXPECT_EQ(machine.GetCurrentState(), &c);
}

TEST_F(StateMachineTest, SettingTheCurrentStateAgainChangesNothing) {
  int toSelf = 0;
  // A transition from a state to itself, whose condition is true on each tick.
  machine.AddTransition(&a, &a, Condition(toSelf, true));
  machine.SetState(&a);
  machine.SetState(&a);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter"}));

  machine.Tick();  // a transition onto the current state fires but only the tick runs
  EXPECT_EQ(toSelf, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.tick"}));
}

TEST_F(StateMachineTest, SetStateByTypeFindsTheFirstActiveStateBelowTheMachine) {
  GameObject& hidden = scene.CreateObject("hidden", &root);
  hidden.SetActive(false);
  StateC& inactive = hidden.AddComponent<StateC>();
  inactive.journal = &journal;
  // A search that took inactive objects into account would now meet this StateC before c.
  hidden.transform().SetSiblingIndex(0);  // first in hierarchy order, but inactive

  machine.SetState<StateC>();
  EXPECT_EQ(machine.GetCurrentState(), &c);
  machine.SetState(typeid(StateB));
  EXPECT_EQ(machine.GetCurrentState(), &b);
  EXPECT_EQ(machine.DEBUG_CurrentState(), "b (" + b.TypeName() + ")");
}

TEST_F(StateMachineTest, SetStateByTypeWithoutSuchStateLogsAndKeepsTheCurrentOne) {
  // A valid state class that no object below the machine carries, so the lookup fails for want of
  // an instance.
  struct Absent : ComponentOf<Absent>, IState {
    void Tick() override {}
    void OnEnter() override {}
    void OnExit() override {}
  };
  machine.SetState(&a);
  journal.clear();
  ScopedLogCapture capture;

  machine.SetState<Absent>();
  machine.SetState(typeid(Absent));
  machine.SetState(typeid(StateMachine));  // below the machine, but not a state

  EXPECT_EQ(machine.GetCurrentState(), &a);
  EXPECT_TRUE(journal.empty());
  // One entry for each of the three failed calls.
  ASSERT_EQ(capture.sink().entries.size(), 3u);
  for (const LogEntry& e : capture.sink().entries) EXPECT_EQ(e.channel, LogChannel::Error);
  EXPECT_TRUE(capture.sink().Contains("Absent"));
}

TEST_F(StateMachineTest, DestroyedCurrentStateReadsAsNone) {
  int ab = 0;
  // Answers false, so a stays current until it is destroyed.
  machine.AddTransition(&a, &b, Condition(ab, false));
  machine.SetState(&a);
  scene.Destroy(a.gameObject());
  RunFrames();
  // Removes at least the "a.enter" from above, so anything found later was written after the state
  // died.
  journal.clear();

  machine.Tick();  // must not reach the dead state
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  EXPECT_TRUE(journal.empty());
  machine.SetState(&b);  // entering a new state runs no exit of the dead one
  EXPECT_EQ(journal, (std::vector<std::string>{"b.enter"}));
}

}  // namespace
}  // namespace pg
