/*
 * Builds tween sequences, advances the clock by set amounts and checks both the animated values
 * and the order of callbacks. A sequence lays tweens, intervals, callbacks and other sequences out
 * on one timeline and takes over the tweens added to it. At(name) makes a callback that records
 * the name with the time in milliseconds, so a trace shows what fired, when and in which order.
 * Later tests cover killing, completing and refused changes.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "tween_world.h"

namespace pg {
namespace {

using Trace = std::vector<std::string>;

class SequenceTest : public TweenWorld {
 protected:
  // Tween targets. They live in the fixture, so they outlast the sequences that write to them
  // during a test.
  float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
  Sequence s = tween::MakeSequence();
  s.Append(Linear(a, 10, 1));        // 0 .. 1
  s.Join(Linear(b, 10, 2));          // 0 .. 2, with a
  s.Insert(0.5f, Linear(c, 10, 1));  // 0.5 .. 1.5
  // Append starts at the end of the whole timeline, not of the previous append: a ends at 1, but b
  // runs until 2.
  s.Append(Linear(d, 10, 0.5f));     // after everything: 2 .. 2.5
  s.OnComplete(At("complete"));
  struct Sample {
    float time, a, b, c, d;
  } samples[] = {
      {0.25f, 2.5f, 1.25f, 0, 0}, {0.75f, 7.5f, 3.75f, 2.5f, 0}, {1.25f, 10, 6.25f, 7.5f, 0},
      {2.25f, 10, 10, 10, 5},     {2.5f, 10, 10, 10, 10},
  };
  float now = 0;
  for (const Sample& x : samples) {
    // Sample times are absolute while Advance takes a difference, so the samples must stay in
    // ascending order.
    Advance(x.time - now);
    now = x.time;
    EXPECT_NEAR(a, x.a, 1e-3f) << "a at " << x.time;
    EXPECT_NEAR(b, x.b, 1e-3f) << "b at " << x.time;
    EXPECT_NEAR(c, x.c, 1e-3f) << "c at " << x.time;
    EXPECT_NEAR(d, x.d, 1e-3f) << "d at " << x.time;
  }
  EXPECT_EQ(trace, (Trace{"complete@2500"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachTweenReadsItsStartWhenTheTimelineReachesIt) {
  Sequence s = tween::MakeSequence();
  // The timeline is 0 to 1 up to 10, 1 to 2 down to 0, a pause until 2.5, then up to 4 by 3.5. At
  // 3.0 the last tween is halfway, at 2.
  s.Append(Linear(a, 10, 1)).Append(Linear(a, 0, 1)).AppendInterval(0.5f).Append(Linear(a, 4, 1));
  Advance(1.5f);
  EXPECT_NEAR(a, 5, 1e-3f) << "the second tween starts from 10, where the first ended";
  Advance(1);
  EXPECT_EQ(a, 0);
  Advance(0.5f);
  EXPECT_NEAR(a, 2, 1e-3f);
}

TEST_F(SequenceTest, IntervalsAndCallbacksFireAtTheirTimes) {
  Sequence s = tween::MakeSequence();
  s.InsertCallback(0, At("start"));
  s.AppendInterval(0.5f);
  s.AppendCallback(At("after interval"));
  s.Append(Linear(a, 1, 0.5f));
  s.InsertCallback(0.25f, At("inserted"));
  s.AppendCallback(At("end"));
  s.PrependInterval(0.25f);  // everything above moves 0.25 s later
  s.OnStepComplete(At("step")).OnComplete(At("complete")).OnKill(At("kill"));
  Advance(1.5f);
  // After the shift the sequence ends at 1.25 s. Everything due at that moment runs in a fixed
  // order: the timeline's own callback, then step, complete and kill.
  EXPECT_EQ(trace, (Trace{"start@250", "inserted@500", "after interval@750", "end@1250", "step@1250",
                          "complete@1250", "kill@1250"}));
}

TEST_F(SequenceTest, RestartAndYoyoLoopsReplayTheTimeline) {
  struct Case {
    LoopType type;
    float at1_25;
    Trace trace;
  } cases[] = {
      // 1 s of tween, callbacks at 0 and 0.5, two loops.
      {LoopType::Restart, 2.5f, {"zero@63", "half@500", "zero@1000", "half@1500"}},
      {LoopType::Yoyo, 7.5f, {"zero@63", "half@500", "half@1500", "zero@2000"}},
  };
  // A new scene for each case starts the clock and the trace afresh.
  for (const Case& x : cases) {
    TweenScene w;
    float v = 0;
    Sequence s = tween::MakeSequence();
    s.Append(Linear(v, 10, 1)).InsertCallback(0, w.At("zero")).InsertCallback(0.5f, w.At("half"));
    s.SetLoops(2, x.type);
    // This is 0.25 s into the second loop. Restart is at 2.5 again, while Yoyo runs backwards from
    // 10 and is at 7.5. Going back, Yoyo meets "half" at 1.5 s and "zero" at the very end, 2 s.
    w.Advance(1.25f);
    EXPECT_NEAR(v, x.at1_25, 1e-3f);
    w.Advance(1);
    EXPECT_EQ(w.trace, x.trace) << static_cast<int>(x.type);
    EXPECT_NEAR(v, x.type == LoopType::Yoyo ? 0 : 10, 1e-3f);
  }
}

TEST_F(SequenceTest, SequenceEaseWarpsTheWholeTimeline) {
  Sequence s = tween::MakeSequence();
  s.Append(Linear(a, 10, 0.5f)).Append(Linear(b, 10, 0.5f)).SetEase(Ease::InQuad);
  // InQuad maps half the time to 0.5^2 = 0.25 of the 1 s timeline, which is the middle of the
  // first tween.
  Advance(0.5f);
  EXPECT_NEAR(a, 5, 1e-3f);  // the timeline is at 0.25 s
  EXPECT_EQ(b, 0);
  Advance(0.5f);
  EXPECT_EQ(b, 10);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysKeepTheirPlace) {
  Sequence inner = tween::MakeSequence();
  inner.Append(Linear(a, 10, 1)).AppendCallback(At("inner end"));
  Sequence outer = tween::MakeSequence();
  // In outer time, inner runs from 0.5 to 1.5, the delay of b from 1.5 to 2, and b itself from 2
  // to 3. The delay takes up room on the timeline, as an interval would.
  outer.AppendInterval(0.5f).Append(inner).Append(Linear(b, 10, 1).SetDelay(0.5f));
  Advance(1);
  EXPECT_NEAR(a, 5, 1e-3f);
  Advance(1);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 0) << "still in its delay";
  Advance(0.5f);
  EXPECT_NEAR(b, 5, 1e-3f);
  Advance(0.5f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_EQ(trace, (Trace{"inner end@1500"}));
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsEverythingAfter) {
  Sequence s = tween::MakeSequence();
  // Both callbacks sit at 0.5, and the first kills the sequence. The second must not fire, and
  // neither must "end" or "complete"; a keeps the value it had reached, 5.
  s.Append(Linear(a, 10, 1)).InsertCallback(0.5f, [&] { s.Kill(); }).InsertCallback(0.5f, At("same time"));
  s.AppendCallback(At("end")).OnComplete(At("complete")).OnKill(At("kill"));
  Advance(2);
  EXPECT_FALSE(s.IsActive());
  EXPECT_NEAR(a, 5, 1e-3f);
  EXPECT_EQ(trace, (Trace{"kill@500"}));
}

TEST_F(SequenceTest, CompleteFromItsOwnCallbackRunsTheRestInOrder) {
  Sequence s = tween::MakeSequence();
  // Completing from inside a callback fires the remaining callbacks in timeline order right away,
  // so all of them carry the time 500. The one that called Complete is not run again.
  s.Append(Linear(a, 10, 1)).InsertCallback(0.5f, [&] { s.Complete(); });
  s.InsertCallback(0.5f, At("same time")).InsertCallback(0.75f, At("later")).AppendCallback(At("end"));
  s.OnComplete(At("complete"));
  Advance(0.5f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(a, 10);
  EXPECT_EQ(trace, (Trace{"same time@500", "later@500", "end@500", "complete@500"}));
}

TEST_F(SequenceTest, TweensInsideBelongToTheSequence) {
  Tween inside = Linear(a, 10, 1);
  Sequence s = tween::MakeSequence();
  s.Append(inside);
  Advance(0.5f);
  // Once appended, the tween is driven by its sequence; if these calls took effect, a would stop
  // at 5.
  inside.Kill();
  inside.Pause();
  Advance(0.25f);
  EXPECT_TRUE(inside.IsActive());
  EXPECT_NEAR(a, 7.5f, 1e-3f) << "controls on a nested tween are ignored";
  s.Kill();
  EXPECT_FALSE(inside.IsActive()) << "it dies with its sequence";
}

TEST_F(SequenceTest, ASequenceCannotChangeOnceStartedOrHoldAStartedTween) {
  ScopedLogCapture log;
  // Starts playing during the first Advance, which is why it can no longer be added to a sequence
  // afterwards.
  Tween running = Linear(b, 10, 1);
  Sequence s = tween::MakeSequence();
  s.Append(Linear(a, 10, 1));
  Advance(0.5f);
  s.Append(Linear(c, 10, 1));
  EXPECT_TRUE(log.sink().Contains("tween: a sequence cannot change once it has started"));
  Sequence other = tween::MakeSequence();
  other.Append(running).Append(s);
  EXPECT_TRUE(
      log.sink().Contains("tween: only a fresh tween that is in no sequence can be added to a sequence"));
  // A sequence inside itself would have no end, so the frames that follow must still finish.
  other.Append(other);
  Advance(1);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 10) << "the refused tween plays on its own";
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildOfADestroyedObjectIsSkippedAndTheRestPlaysOn) {
  GameObject& g = Make("doomed");
  Sequence s = tween::MakeSequence();
  s.Append(tween::MoveX(g.transform(), 10, 1).SetEase(Ease::Linear));
  s.Join(Linear(a, 10, 1));
  s.AppendCallback(At("end"));
  Advance(0.25f);
  // A quarter of the way in, the target of the first tween goes away. Its slot on the timeline
  // stays, so "end" still fires at 1 s.
  scene.Destroy(g);
  Advance(1);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(trace, (Trace{"end@1000"}));
}

TEST_F(SequenceTest, EmptySequenceCompletesOnTheNextFrame) {
  Sequence s = tween::MakeSequence();
  s.OnComplete(At("complete"));
  // Even with no length it needs one step, which leaves time to attach callbacks after it is made.
  Advance(kStep);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(trace, (Trace{"complete@63"}));
}

}  // namespace
}  // namespace pg
