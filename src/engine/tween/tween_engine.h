#pragma once
// Tween engine: owns every tween and sequence and advances them once per frame,
// before Update, as an engine module. The Engine owns one (a service of its
// registry); game code uses the handles and functions of tween.h and
// transform_tweens.h instead.
//
// Storage grows as needed: SetCapacity only reserves room up front. Tweens live
// in blocks of reused slots, so a tween's record never moves. Killed tweens are
// freed when Advance begins or ends, never while user code runs, so callbacks
// may kill, start and destroy freely.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/service/engine_module.h"
#include "engine/tween/tween.h"

namespace pg {

namespace tween_detail {
struct Node;
struct TargetKey;
class TweenPlugin;
}  // namespace tween_detail

class Time;

class TweenEngine final : public EngineModule {
 public:
  explicit TweenEngine(const Time& time);  // the clock OnUpdate advances by
  ~TweenEngine() override;                 // frees everything without calling back
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  void Advance(float scaledDelta, float unscaledDelta);
  void OnUpdate() override;  // Advance by this frame's deltas
  // Kills every tween without completing it (OnKill runs).
  void KillAll();
  void SetCapacity(int tweens, int sequences);
  int activeCount() const;  // live top-level tweens and sequences

  // Used by the handles and the shortcuts (see tween_node.h).
  using Node = tween_detail::Node;
  Node* Find(TweenId id);
  Node& NodeAt(uint32_t slot);  // inline in tween_node.h
  const Node& NodeAt(uint32_t slot) const;
  Node& RootOf(Node& node);
  TweenId CreateTweener(std::unique_ptr<tween_detail::TweenPlugin> plugin, float duration);
  TweenId CreateSequence();
  // `child` leaves the top level for the sequence in `sequenceSlot`.
  void Adopt(Node& child, uint32_t sequenceSlot);
  void Kill(Node& node, bool complete);
  void Complete(Node& node);
  void Restart(Node& node, bool includeDelay, bool play);
  int KillTarget(const tween_detail::TargetKey& key, bool complete);

 private:
  TweenId Allocate();
  void KillNode(Node& node);
  void Sweep();
  void Free(uint32_t slot);

  const Time& time_;
  static constexpr uint32_t kBlockBits = 8;
  static constexpr uint32_t kBlockSize = 1u << kBlockBits;
  void Reserve(size_t slots);

  std::vector<std::unique_ptr<Node[]>> blocks_;
  uint32_t slotCount_ = 1;  // slot 0 is never used
  std::vector<uint32_t> free_;
  std::vector<uint32_t> roots_;  // top-level tweens in start order
  std::vector<uint32_t> doomed_;
  bool sweepDue_ = false;  // a top-level tween died or joined a sequence
  int depth_ = 0;          // > 0 while tweens run; nothing is freed then
};

}  // namespace pg
