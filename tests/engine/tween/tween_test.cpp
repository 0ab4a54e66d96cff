/*
 * Checks the core of tweens on plain values: easing, loops, delays, callbacks, handles and the
 * ways a tween ends. Many tests use the fixture's ValueTo, whose getter and setter work on the
 * member value, then call Advance and compare value and the trace left by Note callbacks. Advance
 * rounds to whole frames of 1/16 s, so Advance(0.1) runs two frames, 0.125 s. Tests that loop over
 * cases reset value and trace or build a new TweenScene, because state would otherwise carry over.
 * Tests about the end of an engine's life create their own.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tween_world.h"

namespace pg {
namespace {

using Trace = std::vector<std::string>;

class TweenTest : public TweenWorld {};

TEST_F(TweenTest, ValueReachesItsEndOnTimeThenCompletesAndDies) {
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(value, 0) << "a tween starts on the next frame";
  Advance(0.5f);
  EXPECT_NEAR(value, 5, 1e-4f);
  EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  Advance(0.5f);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(trace, (Trace{"complete", "kill"}));
  // Runs on past the end to show that neither callback fires twice.
  Advance(0.5f);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  ValueTo(10, 1);
  Advance(0.5f);
  // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // At 1.25 s the tween is a quarter into its second loop: Restart gives 2.5, Yoyo is on its way
  // back at 10 - 2.5 = 7.5, and Incremental goes on from 10 to 12.5. An even number of Yoyo loops
  // ends at the start value.
  struct Case {
    LoopType type;
    int loops;
    float at1_25, end;  // 0 -> 10 over 1 s, linear
  } cases[] = {
      {LoopType::Restart, 2, 2.5f, 10},
      {LoopType::Yoyo, 2, 7.5f, 0},
      {LoopType::Yoyo, 3, 7.5f, 10},
      {LoopType::Incremental, 3, 12.5f, 30},
  };
  for (const Case& c : cases) {
    TweenScene w;
    float v = 0;
    int steps = 0;
    Tween t = tween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; });
    w.Advance(1.25f);
    EXPECT_NEAR(v, c.at1_25, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
    w.Advance(3);
    EXPECT_NEAR(v, c.end, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(steps, c.loops);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  int steps = 0;
  Tween t =
      ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Advance(10.25f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(steps, 10);
  EXPECT_NEAR(value, 2.5f, 1e-3f);  // an even loop plays forwards
  // The percentage is that of the current loop, as an endless tween has no total to measure
  // against.
  EXPECT_NEAR(t.ElapsedPercentage(), 0.25f, 1e-3f);
  t.Complete();  // an endless tween has no end to jump to
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Advance(0.25f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(t.ElapsedPercentage(), 0);
  value = 4;  // changed by someone else while the tween waits
  Advance(0.75f);
  // 1 s has passed, half of it after the delay, so the tween is halfway from the 4 it found to 10.
  EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-3f);
  Advance(0.5f);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillLeavesTheValueOrCompletesItOnRequest) {
  struct Case {
    bool complete;
    float value;
    Trace trace;
  } cases[] = {
      {false, 5, {"kill"}},
      {true, 10, {"complete", "kill"}},
  };
  for (const Case& c : cases) {
    value = 0;
    trace.clear();
    Tween t = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Advance(0.5f);
    // With true the tween jumps to its end and runs OnComplete before OnKill; with false the value
    // stays at 5.
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    Advance(1);
    EXPECT_NEAR(value, c.value, 1e-4f) << c.complete;
    EXPECT_EQ(trace, c.trace) << c.complete;
  }
}

TEST_F(TweenTest, CompleteDuringTheDelayStillReachesTheEnd) {
  Tween t = ValueTo(10, 1).SetDelay(5).OnComplete(Note("complete"));
  Advance(0.1f);
  // Most of the 5 s delay is still to come, and no value has been written yet. Completing must
  // skip the wait and write the end at once.
  t.Complete();
  EXPECT_EQ(value, 10);
  EXPECT_EQ(trace, (Trace{"complete"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
  GameObject& a = Make("a");
  GameObject& b = Make("b");
  float va = 0, vb = 0;
  auto to = [](float& v) { return tween::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1); };
  Tween a1 = to(va).SetTarget(a).SetEase(Ease::Linear).OnComplete(Note("a complete"));
  Tween a2 = ValueTo(10, 1).SetTarget(a).OnKill(Note("a2 kill"));
  Tween b1 = to(vb).SetTarget(b).SetEase(Ease::Linear);
  Advance(0.5f);
  // Kill returns how many tweens it ended, here a1 and a2. The second call returns 0 as nothing on
  // a is left.
  EXPECT_EQ(tween::Kill(a), 2);
  Advance(0.5f);
  EXPECT_NEAR(va, 5, 1e-4f);
  EXPECT_EQ(vb, 10);
  EXPECT_FALSE(a1.IsActive() || a2.IsActive() || b1.IsActive());
  EXPECT_EQ(trace, (Trace{"a2 kill"}));
  EXPECT_EQ(tween::Kill(a), 0);
}

TEST_F(TweenTest, ObjectDeathKillsTheTweenWithoutCompleting) {
  // Each way a tween can hang on an object: its link, its target.
  struct Case {
    const char* name;
    void (*tie)(Tween&, GameObject&);
  } cases[] = {
      {"link", [](Tween& t, GameObject& g) { t.SetLink(g); }},
      {"target", [](Tween& t, GameObject& g) { t.SetTarget(g); }},
  };
  for (const Case& c : cases) {
    value = 0;
    trace.clear();
    GameObject& g = Make("owner");
    Tween t = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    c.tie(t, g);
    Advance(0.5f);
    // Eight frames have brought the value to 5; one further frame adds 10 / 16, hence the 5.625
    // below.
    scene.Destroy(g);
    Advance(1);
    EXPECT_FALSE(t.IsActive()) << c.name;
    // One more frame runs before the deferred destruction, then it stops.
    EXPECT_NEAR(value, 5.625f, 1e-4f) << c.name;
    EXPECT_EQ(trace, (Trace{"kill"})) << c.name;
  }
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  // At six times speed 0.125 s of real time counts as 0.75 s. After 0.375 s the scaled clock
  // stands at 2.25 s, past the 2 s call. The unscaled call waits for 2 s of real time: 1.875 s is
  // too early, and the last 0.125 s reaches it.
  engine.time().SetTimeScale(6);
  float scaled = 0, unscaled = 0;
  tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1).SetEase(Ease::Linear);
  tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  bool scaledCall = false, realCall = false;
  tween::DelayedCall(2, [&] { scaledCall = true; });
  tween::DelayedCall(
      2, [&] { realCall = true; }, true);
  Advance(0.125f);
  EXPECT_NEAR(scaled, 0.75f, 1e-4f);
  EXPECT_NEAR(unscaled, 0.125f, 1e-4f);
  Advance(0.25f);
  EXPECT_EQ(scaled, 1);
  EXPECT_NEAR(unscaled, 0.375f, 1e-4f);
  EXPECT_TRUE(scaledCall);
  EXPECT_FALSE(realCall);
  Advance(1.5f);
  EXPECT_FALSE(realCall);
  Advance(0.125f);
  EXPECT_TRUE(realCall);
}

TEST_F(TweenTest, DelayedCallFiresOnceAndNotAfterAKill) {
  int calls = 0;
  tween::DelayedCall(0.5f, [&] { ++calls; });
  Tween killed = tween::DelayedCall(0.5f, [&] { calls += 100; });
  Advance(0.25f);
  killed.Kill();
  Advance(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PausePlayRestartAndRewind) {
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear);
  Advance(0.5f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Advance(0.5f);
  EXPECT_NEAR(value, 5, 1e-4f);
  // The paused half second does not count: the tween goes on from 0.5 s and reaches 0.75 s.
  t.Play();
  Advance(0.25f);
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  t.Restart();
  EXPECT_EQ(value, 0) << "restart goes back to the start at once";
  Advance(0.25f);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
  t.Rewind();
  EXPECT_EQ(value, 0);
  Advance(0.5f);
  EXPECT_EQ(value, 0) << "a rewound tween waits paused";
  t.Play();
  Advance(1);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, FromAndRelative) {
  value = 2;
  // From swaps the ends: the tween runs from 10 back to the 2 it found, so halfway is 6.
  ValueTo(10, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(value, 10) << "From jumps to the given value at once";
  Advance(0.5f);
  EXPECT_NEAR(value, 6, 1e-4f);
  Advance(0.5f);
  EXPECT_EQ(value, 2);

  ValueTo(3, 1).SetRelative();
  Advance(1);
  EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, AlphaTweenKeepsTheOtherChannelsLive) {
  Color c{1, 0, 0, 1};
  // Each write takes the colour the getter returns at that moment and replaces its alpha, which is
  // why the new green survives.
  tween::ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
  Advance(0.5f);
  c.g = 1;  // someone recolours it mid-fade
  Advance(0.25f);
  EXPECT_EQ(c.g, 1);
  EXPECT_NEAR(c.a, 0.25f, 1e-4f);
}

TEST_F(TweenTest, ColorAndVectorValues) {
  Color c = Color::Black();
  Vec2 v{};
  tween::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1).SetEase(Ease::Linear);
  tween::To([&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{4, -2}, 1).SetEase(Ease::Linear);
  Advance(0.5f);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_NEAR(v.x, 2, 1e-4f);
  EXPECT_NEAR(v.y, -1, 1e-4f);
}

TEST_F(TweenTest, CurveEaseShapesTheTween) {
  // Out and back: the value peaks at the end value halfway, then returns.
  ValueTo(10, 1).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  Advance(0.5f);
  EXPECT_NEAR(value, 10, 1e-3f);
  Advance(0.25f);
  EXPECT_NEAR(value, 5, 1e-3f);
  Advance(0.25f);
  // The curve has the last word: it ends at 0, so the finished tween rests on its start value and
  // not on 10.
  EXPECT_NEAR(value, 0, 1e-4f);
}

TEST_F(TweenTest, DeadHandlesDoNothing) {
  Tween none;
  EXPECT_FALSE(none.IsActive());
  none.Kill(true);
  none.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
  EXPECT_EQ(none.ElapsedPercentage(), 0);

  Tween t = ValueTo(1, 0.1f);
  Advance(0.2f);
  ASSERT_FALSE(t.IsActive());
  // The old handle t must not reach this tween even if both used the same slot, so killing or
  // completing t leaves next running.
  Tween next = ValueTo(5, 1);  // may reuse the slot
  t.Kill();
  t.Complete();
  EXPECT_TRUE(next.IsActive());
  EXPECT_FALSE(t == next);
}

TEST(TweenEngineTest, HandlesFromAnEarlierEngineNeverMatchTheNextOne) {
  Tween old;
  {
    Engine first;
    old = tween::DelayedCall(1, [] {});
  }
  Engine second;
  Tween fresh = tween::DelayedCall(1, [] {});
  EXPECT_FALSE(old.IsActive());
  // Both tweens are the first of their engine, so a handle that held just a position would match
  // fresh and kill it.
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillStartAndReplace) {
  // Kills itself from OnUpdate: stops at once, OnKill once, no OnComplete.
  Tween self = ValueTo(10, 1).OnComplete(Note("self complete")).OnKill(Note("self kill"));
  self.OnUpdate([self] { self.Kill(); });
  // Starts another tween from OnComplete; the new one begins next frame.
  float chained = 0;
  tween::DelayedCall(0.1f, [&] {
    // The call fires in the second frame, at 0.125 s, and the three frames after that are enough
    // for the new tween's 0.1 s.
    tween::To([&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.1f).SetEase(Ease::Linear);
    trace.push_back("chained");
  });
  // Replaces its own OnUpdate while it runs.
  int first = 0, second = 0;
  Tween swap = tween::DelayedCall(1, [] {});
  // The callback being replaced is the one that is running. It counts once in first, and from then
  // on the new one counts in second.
  swap.OnUpdate([&, swap]() mutable {
    ++first;
    swap.OnUpdate([&] { ++second; });
  });
  Advance(0.1f);
  EXPECT_FALSE(self.IsActive());
  Advance(0.2f);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(first, 1);
  EXPECT_GE(second, 1);
  EXPECT_EQ(trace, (Trace{"self kill", "chained"}));
}

TEST_F(TweenTest, KillingTargetsAndEverythingMidAdvanceIsSafe) {
  GameObject& doomed = Make("doomed");
  float later = 0;
  // The first tween's update kills a later one of the same frame and the
  // first's own target; then everything.
  Tween killer = ValueTo(1, 1).OnUpdate([&] {
    tween::Kill(doomed);
    tween::KillAll();
  });
  killer.OnKill(Note("killer kill"));
  Tween victim = tween::To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1).SetTarget(doomed);
  victim.OnKill(Note("victim kill"));
  Advance(0.1f);
  EXPECT_EQ(later, 0) << "killed before its turn came";
  EXPECT_FALSE(killer.IsActive() || victim.IsActive());
  EXPECT_EQ(trace, (Trace{"victim kill", "killer kill"}));
  EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST_F(TweenTest, CapacityGrowsBeyondTheReservation) {
  // Reserves far less room than the 50 tweens and 5 sequences below need. The sequences last 1 s,
  // so they are the 5 still active after 0.5 s.
  engine.tweens().SetCapacity(2, 1);
  std::vector<float> values(50, 0);
  for (float& v : values) tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f);
  for (int i = 0; i < 5; ++i) tween::MakeSequence().AppendInterval(1);
  EXPECT_EQ(engine.tweens().activeCount(), 55);
  Advance(0.5f);
  for (float v : values) EXPECT_EQ(v, 1);
  EXPECT_EQ(engine.tweens().activeCount(), 5);
}

TEST(TweenEngineShutdownTest, OnKillRunsWhileObjectsStillExist) {
  bool sawObject = false;
  {
    // The inner block ends the engine's life with the tween still running. OnKill must run before
    // the scene's objects go; sawObject lives outside the block so that it can be read afterwards.
    Engine e;
    GameObject& g = e.CreateScene("s").CreateObject("g");
    Ref<GameObject> ref(g);
    tween::Move(g.transform(), {1, 0, 0}, 1).OnKill([&sawObject, ref] { sawObject = ref.alive(); });
  }
  EXPECT_TRUE(sawObject);
}

TEST_F(TweenTest, OptionsAfterTheStartAreRefusedAndSaySo) {
  ScopedLogCapture log;
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear);
  Advance(0.5f);
  // Both options come too late: the tween keeps its single loop without a delay and ends at 1 s.
  t.SetLoops(3).SetDelay(2);
  Advance(0.5f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(log.sink().Contains("tween: SetLoops ignored on a tween that has started"));
}

}  // namespace
}  // namespace pg
