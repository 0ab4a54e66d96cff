#include "engine/tween/tween_timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_engine.h"

namespace pg::tween_detail {
namespace {

// Clock values this close to the end count as the end, so float sums of frame
// times do not leave a tween one frame short.
constexpr float kEndTolerance = 1e-5f;
// Whole loops rendered when one step skips over many (tiny endless loops).
constexpr int kMaxLoopsPerStep = 64;

enum class Enter { None, Start, End };

bool CallNow(Node& n, Callback Node::*which, const Run& run);

// Calls a callback the node holds, unless its object is gone. The callback may
// replace or clear itself, or kill the node; it is put back only when still wanted.
inline bool Call(Node& n, Callback Node::*which, const Run& run) {
  if (run.quiet || !(n.*which)) return !run.Stopped();  // the usual case: nothing to call
  return CallNow(n, which, run);
}

bool CallNow(Node& n, Callback Node::*which, const Run& run) {
  if (!TargetsAlive(n)) return !run.Stopped();
  uint32_t id = n.id;
  Callback fn = std::move(n.*which);
  n.*which = nullptr;
  fn();
  if (n.id == id && !n.dead && !(n.*which)) n.*which = std::move(fn);
  return !run.Stopped();
}

void Startup(Node& n) {
  n.started = true;
  if (n.plugin) n.plugin->Capture(n.relative);
  if (n.isSequence)
    std::stable_sort(n.entries.begin(), n.entries.end(),
                     [](const SequenceEntry& a, const SequenceEntry& b) { return a.at < b.at; });
}

bool Span(TweenEngine& e, Node& seq, float a, float b, bool inclusive, const Run& run);

// Renders loop k of the node, moving its place in the loop from a to b (seconds).
bool RenderLoop(TweenEngine& e, Node& n, int k, float a, float b, Enter enter, const Run& run) {
  // A callback earlier in this step may have destroyed the object outright.
  if (n.plugin && !TargetsAlive(n)) return !run.Stopped();
  const float d = n.duration;
  bool mirrored = n.loopType == LoopType::Yoyo && (k % 2) == 1;
  float la = mirrored ? d - a : a;
  float lb = mirrored ? d - b : b;
  if (n.plugin) {
    n.plugin->Apply(n.ease.Evaluate(lb / d), n.loopType == LoopType::Incremental ? n.loopBase + k : 0);
  } else if (n.isSequence) {
    // Linear sequences keep their times exact, so a callback lands on its frame.
    bool linear = !n.ease.curve && n.ease.ease == Ease::Linear;
    auto internal = [&](float l) { return linear ? l : std::clamp(d * n.ease.Evaluate(l / d), 0.0f, d); };
    if ((enter == Enter::End || (enter == Enter::Start && k > 0)) && n.loopType != LoopType::Yoyo) {
      // A restarting loop: put the contents at the other end first, silently.
      Run quiet = run;
      quiet.quiet = true;
      bool ok = enter == Enter::Start ? Span(e, n, d, 0, false, quiet) : Span(e, n, 0, d, true, quiet);
      if (!ok) return false;
    }
    bool inclusive = enter == Enter::Start && (k == 0 || n.loopType != LoopType::Yoyo);
    if (!Span(e, n, internal(la), internal(lb), inclusive, run)) return false;
  }
  return Call(n, &Node::onUpdate, run);
}

// Zero-length tweens and sequences are either before their instant or past it.
bool GotoInstant(TweenEngine& e, Node& n, float from, float to, bool fresh, const Run& run) {
  float total = n.total();
  bool alive = TargetsAlive(n);
  if (to >= total && (fresh || from < total)) {
    if (n.plugin && alive) n.plugin->Apply(1, 0);
    if (n.isSequence && !Span(e, n, 0, 0, fresh, run)) return false;
    if (!Call(n, &Node::onUpdate, run) || !Call(n, &Node::onStepComplete, run)) return false;
    n.completed = true;
    return Call(n, &Node::onComplete, run);
  }
  if (to < total && from >= total) {
    n.completed = false;
    if (n.plugin && alive) n.plugin->Apply(0, 0);
    return Call(n, &Node::onUpdate, run);
  }
  return true;
}

// Sequence contents from internal time a to b.
bool Span(TweenEngine& e, Node& seq, float a, float b, bool inclusive, const Run& run) {
  auto& entries = seq.entries;  // fixed once the sequence has started
  if (b >= a) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const SequenceEntry& en = entries[i];
      if (en.child == 0) {
        bool hit = (en.at > a || (inclusive && en.at >= a)) && en.at <= b;
        if (hit && !run.quiet && TargetsAlive(seq)) {
          en.callback();
          if (run.Stopped()) return false;
        }
        continue;
      }
      if (b < en.at) continue;
      Node& c = e.NodeAt(en.child);
      if (!TargetsAlive(c)) continue;  // its object is gone: the rest plays on
      float target = std::min(b - en.at, c.total());
      if (c.started && c.elapsed == target) continue;
      if (!Goto(e, c, target, run)) return false;
    }
    return true;
  }
  for (size_t i = entries.size(); i-- > 0;) {
    const SequenceEntry& en = entries[i];
    if (en.child == 0) {
      if (en.at >= b && en.at < a && !run.quiet && TargetsAlive(seq)) {
        en.callback();
        if (run.Stopped()) return false;
      }
      continue;
    }
    Node& c = e.NodeAt(en.child);
    float target = std::clamp(b - en.at, 0.0f, c.total());
    if (!c.started) {
      c.elapsed = std::min(c.elapsed, target);
      continue;
    }
    if (c.elapsed == target || !TargetsAlive(c)) continue;
    if (!Goto(e, c, target, run)) return false;
  }
  return true;
}

void Split(const Node& n, float t, int& loop, float& at) {
  const float d = n.duration;
  if (!n.endless() && t >= d * static_cast<float>(n.loops)) {
    loop = n.loops - 1;
    at = d;
    return;
  }
  float k = std::floor(t / d);
  loop = k < 1e9f ? static_cast<int>(k) : 0;  // endless clocks are trimmed long before this
  at = std::clamp(t - k * d, 0.0f, d);
}

}  // namespace

float Node::total() const {
  if (endless()) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops);
}

bool CheckTargets(const Node& n) {
  if (n.guard.slot != 0 && !handles::Alive(n.guard)) return false;
  if (!n.target.empty() && !(n.target.object == n.guard) && !handles::Alive(n.target.object)) return false;
  if (n.link.slot != 0 && !handles::Alive(n.link)) return false;
  n.aliveAt = handles::ReleaseCount() + 1;
  return true;
}

bool Goto(TweenEngine& e, Node& n, float to, const Run& run) {
  const float total = n.total();
  if (to >= total - kEndTolerance) to = total;
  to = std::max(to, 0.0f);
  float from = n.elapsed;
  n.elapsed = to;
  bool fresh = false;
  if (!n.started) {
    if (to < n.delay) return true;  // still waiting out its delay
    Startup(n);
    from = n.delay;
    fresh = true;
  }
  if (n.duration <= 0) return GotoInstant(e, n, from, to, fresh, run);

  const float d = n.duration;
  float a = std::max(from - n.delay, 0.0f), b = std::max(to - n.delay, 0.0f);
  int ka, kb;
  float pa, pb;
  Split(n, a, ka, pa);
  Split(n, b, kb, pb);

  if (b >= a) {
    Enter enter = fresh ? Enter::Start : Enter::None;
    if (ka == kb) {
      if (!RenderLoop(e, n, ka, pa, pb, enter, run)) return false;
    } else {
      if (!RenderLoop(e, n, ka, pa, d, enter, run) || !Call(n, &Node::onStepComplete, run)) return false;
      int rendered = 0;
      for (int k = ka + 1; k < kb; ++k) {
        if (++rendered > kMaxLoopsPerStep) break;
        if (!RenderLoop(e, n, k, 0, d, Enter::Start, run) || !Call(n, &Node::onStepComplete, run))
          return false;
      }
      if (!RenderLoop(e, n, kb, 0, pb, Enter::Start, run)) return false;
    }
    if (to >= total && !n.completed) {
      n.completed = true;
      if (!Call(n, &Node::onStepComplete, run)) return false;
      return Call(n, &Node::onComplete, run);
    }
    return true;
  }

  n.completed = false;
  if (ka == kb) return RenderLoop(e, n, ka, pa, pb, Enter::None, run);
  if (!RenderLoop(e, n, ka, pa, 0, Enter::None, run)) return false;
  int rendered = 0;
  for (int k = ka - 1; k > kb && ++rendered <= kMaxLoopsPerStep; --k)
    if (!RenderLoop(e, n, k, d, 0, Enter::End, run)) return false;
  return RenderLoop(e, n, kb, d, pb, Enter::End, run);
}

float ElapsedPercentage(const Node& n, bool includeLoops) {
  if (!n.started) return 0;
  if (n.duration <= 0) return n.elapsed >= n.total() ? 1.0f : 0.0f;
  float t = std::max(n.elapsed - n.delay, 0.0f);
  float all = n.duration * static_cast<float>(n.loops);
  if (!n.endless() && t >= all) return 1;
  if (includeLoops && !n.endless()) return t / all;
  return std::fmod(t, n.duration) / n.duration;
}

}  // namespace pg::tween_detail
