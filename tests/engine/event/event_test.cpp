/*
 * Pins down what an Event promises when listeners come and go, above all while it is being raised.
 * Most tests subscribe lambdas that append to a list or bump a counter, raise the event and
 * compare the record. Tokens from Subscribe end a subscription by hand, while ScopedSubscription
 * ties it to a scope.
 */
#include "engine/event/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pg {
namespace {

using Calls = std::vector<std::string>;

// Listeners a, b and c, subscribed in that order; `a` changes the event the first
// time it runs.
struct DuringRaiseCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture; the event, the record and
  // the tokens reach them as arguments.
  void (*change)(Event<>& event, Calls& calls, EventToken a, EventToken b);
  Calls nextRaise;  // the raise in progress calls a, b and c whatever the change
};

TEST(Event, ARaiseCallsTheListenersItStartedWithWhateverTheyChange) {
  const DuringRaiseCase cases[] = {
      {"a subscribes d",
       [](Event<>& e, Calls& calls, EventToken, EventToken) {
         e.Subscribe([&calls] { calls.push_back("d"); });
       },
       {"a", "b", "c", "d"}},
      {"a unsubscribes b",
       [](Event<>& e, Calls&, EventToken, EventToken b) { e.Unsubscribe(b); },
       {"a", "c"}},
      {"a unsubscribes itself",
       [](Event<>& e, Calls&, EventToken a, EventToken) { e.Unsubscribe(a); },
       {"b", "c"}},
      {"a clears the event", [](Event<>& e, Calls&, EventToken, EventToken) { e.Clear(); }, {}},
  };
  for (const DuringRaiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> event;
    Calls calls;
    // Declared ahead of the listeners because the first one captures them by reference; both are
    // filled in by the time the event is raised.
    EventToken a, b;
    bool changed = false;
    a = event.Subscribe([&] {
      calls.push_back("a");
      // exchange returns the old value, false on the first call only, so the second raise shows
      // the effect of a single change.
      if (!std::exchange(changed, true)) c.change(event, calls, a, b);
    });
    b = event.Subscribe([&calls] { calls.push_back("b"); });
    event.Subscribe([&calls] { calls.push_back("c"); });

    event.Raise();
    EXPECT_EQ(calls, (Calls{"a", "b", "c"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, c.nextRaise);
  }
}

TEST(Event, AListenerThatUnsubscribesItselfKeepsItsCapturesUntilItReturns) {
  Event<int> event;
  std::string heard;
  EventToken self;
  // Long enough to live on the heap: a listener freed mid-call would read freed memory.
  auto note = std::make_shared<std::string>("a note long enough to need its own allocation");
  self = event.Subscribe([&, note](int n) {
    // The listener removes itself first and reads its captures afterwards, so its closure has to
    // outlive its own entry in the event.
    event.Unsubscribe(self);
    heard = *note + " " + std::to_string(n);
  });
  // Drops the test's own share of the string, leaving the listener as what keeps it alive.
  // Otherwise the string would survive even if the closure were freed early.
  note.reset();
  event.Raise(3);
  EXPECT_EQ(heard, "a note long enough to need its own allocation 3");
  EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(Event, ANestedRaiseSeesTheListenersOfItsOwnStart) {
  Event<int> event;
  Calls calls;
  event.Subscribe([&](int depth) {
    calls.push_back("outer " + std::to_string(depth));
    if (depth == 0) {
      event.Subscribe([&](int d) { calls.push_back("late " + std::to_string(d)); });
      // Starts with two listeners, so it records "outer 1" and "late 1"; depth 1 stops the
      // recursion. Back in the raise of 0, which started with one listener, "late 0" is not
      // recorded.
      event.Raise(1);
    }
  });
  event.Raise(0);
  EXPECT_EQ(calls, (Calls{"outer 0", "outer 1", "late 1"}));
}

TEST(Event, TokensUnsubscribeOnceAndOnlyTheirOwnListener) {
  Event<> event, other;
  int calls = 0;
  EventToken token = event.Subscribe([&] { ++calls; });
  other.Subscribe([] {});
  // A default token matches nothing, even while the event has a listener.
  EXPECT_FALSE(event.Unsubscribe(EventToken{}));
  EXPECT_TRUE(event.Unsubscribe(token));
  EXPECT_FALSE(event.Unsubscribe(token));
  EXPECT_EQ(other.listenerCount(), 1u);
  event.Raise();
  EXPECT_EQ(calls, 0);
}

TEST(Event, ACopyStartsUnheardAndScopedSubscriptionsEndWithTheirScope) {
  Event<> event;
  int calls = 0;
  {
    ScopedSubscription kept(event, [&] { ++calls; });
    // The copy adds no second subscription: one raise below counts 1, not 2.
    ScopedSubscription copy = kept;  // holds nothing
    Event<> copied = event;
    copied.Raise();
    EXPECT_EQ(calls, 0);
    event.Raise();
    EXPECT_EQ(calls, 1);
  }
  // Both subscriptions have left scope, so this raise finds nobody and the count stays at 1.
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.listenerCount(), 0u);

  // Outliving its event is harmless.
  auto shortLived = std::make_unique<Event<>>();
  ScopedSubscription outlives(*shortLived, [] {});
  shortLived.reset();
  outlives.Reset();
}

}  // namespace
}  // namespace pg
