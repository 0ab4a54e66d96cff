#pragma once
// Internal to the tween engine: the record behind a Tween or Sequence handle and
// the interface of what a tweener animates. Game code uses tween.h and
// transform_tweens.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/handle.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_engine.h"

namespace pg {

namespace tween_detail {

// What a tweener animates. Capture reads the start value once, when the tween
// first starts (after its delay). Apply writes the value for an eased position:
// 0 at the start of a loop, 1 at its end, beyond for overshooting eases; `cycle`
// counts the loops already done when looping incrementally (else 0).
class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  virtual void Capture(bool relative) = 0;
  virtual void Apply(float eased, int cycle) = 0;
  // From(): jump to the end value at once and tween back to the present value.
  // False when the plugin has no single end value (punch, jump, path, blend).
  virtual bool ApplyFrom(bool /*relative*/) { return false; }
};

struct TweenEase {
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;
  float Evaluate(float t) const { return curve ? curve->EvaluateNormalized(t) : EaseValue(ease, t); }
};

// Identity used by kill-by-target: an object, or the Transform of a GameObject.
struct TargetKey {
  Handle object;
  bool transform = false;
  bool operator==(const TargetKey&) const = default;
  bool empty() const { return object.slot == 0; }
};

using Callback = std::function<void()>;

// One timed item of a sequence: a nested tween or a callback.
struct SequenceEntry {
  float at = 0;
  uint32_t child = 0;  // slot of the nested tween; 0 for a callback
  Callback callback;
};

// Laid out hot first: a frame step of a plain tweener reads only the fields up
// to onUpdate. Not cache-line aligned on purpose: padding costs more in memory
// traffic over many tweens than it saves.
struct Node {
  uint32_t id = 0;  // matches the handles while the node lives
  bool isSequence = false;
  bool dead = false;
  bool playing = true;
  bool started = false;  // start values captured
  bool completed = false;
  bool completing = false;                                // inside Complete(); guards re-entry
  bool running = false;                                   // its frame step is under way
  bool completeRequested = false, killRequested = false;  // asked for during the step
  bool unscaled = false;
  bool relative = false;
  LoopType loopType = LoopType::Restart;
  uint32_t parent = 0;  // slot of the owning sequence; 0 at the top level
  uint32_t epoch = 0;   // bumped by Restart/Rewind/Complete so a running step stops

  float duration = 0;  // one loop
  float delay = 0;
  float elapsed = 0;  // since the start, delay included
  int loops = 1;      // -1: for ever
  int loopBase = 0;   // loops dropped from the clock of an endless tween
  // handles::ReleaseCount() + 1 when guard, target and link were last found
  // alive; 0 when unknown. Reset whenever one of them changes.
  mutable uint64_t aliveAt = 0;
  std::unique_ptr<TweenPlugin> plugin;  // tweeners

  TweenEase ease;
  Callback onUpdate;

  Handle guard;  // object the plugin writes into
  TargetKey target;
  Handle link;

  Callback onComplete, onKill, onStepComplete;

  std::vector<SequenceEntry> entries;  // sequences, sorted by time once started
  float lastInsertAt = 0;              // where Join puts the next tween

  bool endless() const { return loops < 0; }
  float total() const;  // delay + all loops; infinity when endless
};

}  // namespace tween_detail

inline tween_detail::Node& TweenEngine::NodeAt(uint32_t slot) {
  return blocks_[slot >> kBlockBits][slot & (kBlockSize - 1)];
}
inline const tween_detail::Node& TweenEngine::NodeAt(uint32_t slot) const {
  return blocks_[slot >> kBlockBits][slot & (kBlockSize - 1)];
}

}  // namespace pg
