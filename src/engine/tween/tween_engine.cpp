#include "engine/tween/tween_engine.h"

#include "engine/time/time.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_timeline.h"

namespace pg {

using tween_detail::Node;
using tween_detail::Run;

namespace {

// Ids come from one counter for every engine, so a handle kept from an engine
// that is gone never names a tween of the next one.
uint32_t gLastId = 0;
uint32_t NextId() {
  if (++gLastId == 0) ++gLastId;
  return gLastId;
}

// Endless tweens drop an even number of loops from their clock now and then, so
// it keeps its precision and yoyos keep their direction.
constexpr int kLoopsDropped = 1024;

}  // namespace

TweenEngine::TweenEngine(const Time& time) : time_(time) {}

TweenEngine::~TweenEngine() = default;

void TweenEngine::SetCapacity(int tweens, int sequences) {
  size_t n = static_cast<size_t>(std::max(0, tweens) + std::max(0, sequences)) + 1;
  Reserve(n);
  roots_.reserve(n);
  free_.reserve(n);
}

void TweenEngine::Reserve(size_t slots) {
  while (blocks_.size() * kBlockSize < slots) blocks_.push_back(std::make_unique<Node[]>(kBlockSize));
}

int TweenEngine::activeCount() const {
  int count = 0;
  for (uint32_t slot : roots_) {
    const Node& n = NodeAt(slot);
    if (!n.dead && n.parent == 0) ++count;
  }
  return count;
}

Node* TweenEngine::Find(TweenId id) {
  if (id.slot == 0 || id.slot >= slotCount_) return nullptr;
  Node* n = &NodeAt(id.slot);
  return n->id == id.id && !n->dead ? n : nullptr;
}

Node& TweenEngine::RootOf(Node& node) {
  Node* n = &node;
  while (n->parent != 0) n = &NodeAt(n->parent);
  return *n;
}

TweenId TweenEngine::Allocate() {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = slotCount_++;
    Reserve(slotCount_);
  }
  Node& n = NodeAt(slot);
  n.id = NextId();
  roots_.push_back(slot);
  return {slot, n.id};
}

TweenId TweenEngine::CreateTweener(std::unique_ptr<tween_detail::TweenPlugin> plugin, float duration) {
  TweenId id = Allocate();
  Node& n = NodeAt(id.slot);
  n.plugin = std::move(plugin);
  n.duration = std::max(0.0f, duration);
  return id;
}

void TweenEngine::Adopt(Node& child, uint32_t sequenceSlot) {
  child.parent = sequenceSlot;
  sweepDue_ = true;
}

TweenId TweenEngine::CreateSequence() {
  TweenId id = Allocate();
  Node& n = NodeAt(id.slot);
  n.isSequence = true;
  n.ease.ease = Ease::Linear;
  return id;
}

void TweenEngine::OnUpdate() { Advance(time_.deltaTime(), time_.unscaledDeltaTime()); }

void TweenEngine::Advance(float scaledDelta, float unscaledDelta) {
  Sweep();
  ++depth_;
  // Tweens started during this pass wait for the next frame.
  size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    Node& n = NodeAt(roots_[i]);
    if (n.dead || n.parent != 0) continue;
    if (!tween_detail::TargetsAlive(n)) {
      KillNode(n);
      continue;
    }
    if (!n.playing) continue;
    if (n.endless() && n.started && n.duration > 0) {
      float drop = n.duration * static_cast<float>(kLoopsDropped);
      if (n.elapsed - n.delay > 2 * drop) {
        n.elapsed -= drop;
        n.loopBase += kLoopsDropped;
      }
    }
    float to = n.elapsed + (n.unscaled ? unscaledDelta : scaledDelta);
    n.running = true;
    tween_detail::Goto(*this, n, to, Run::Of(n));
    n.running = false;
    if (n.dead) continue;
    if (!tween_detail::TargetsAlive(n)) {  // destroyed outright by a callback of this step
      KillNode(n);
      continue;
    }
    if (n.completeRequested) {
      bool kill = n.killRequested;
      n.completeRequested = n.killRequested = false;
      Complete(n);
      if (kill) KillNode(n);
    } else if (n.completed) {
      KillNode(n);
    }
  }
  --depth_;
  Sweep();
}

void TweenEngine::Kill(Node& node, bool complete) {
  if (node.dead || node.parent != 0) return;
  if (complete && !node.endless()) {
    if (node.completing) return;  // on its way to the end already, then it dies
    if (node.running) {
      node.completeRequested = node.killRequested = true;
      return;
    }
    Complete(node);
  }
  KillNode(node);
}

// Asked for by the tween's own callbacks, completion waits for the end of the
// step so the callbacks between here and the end of the frame still run in order.
void TweenEngine::Complete(Node& node) {
  if (node.dead || node.parent != 0 || node.endless() || node.completing) return;
  if (node.running) {
    node.completeRequested = true;
    return;
  }
  node.completing = true;
  ++node.epoch;
  ++depth_;
  uint32_t id = node.id;
  tween_detail::Goto(*this, node, node.total(), Run::Of(node));
  --depth_;
  if (node.id != id || node.dead) return;
  node.completing = false;
  if (node.completed) KillNode(node);
}

void TweenEngine::Restart(Node& node, bool includeDelay, bool play) {
  if (node.dead || node.parent != 0) return;
  ++node.epoch;
  node.completed = node.completeRequested = node.killRequested = false;
  float to = includeDelay ? 0 : node.delay;
  if (node.started) {
    ++depth_;
    tween_detail::Goto(*this, node, to, Run::Of(node, true));
    --depth_;
  }
  node.elapsed = to;
  node.playing = play;
}

int TweenEngine::KillTarget(const tween_detail::TargetKey& key, bool complete) {
  int killed = 0;
  ++depth_;
  size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    Node& n = NodeAt(roots_[i]);
    if (n.dead || n.parent != 0 || !(n.target == key)) continue;
    Kill(n, complete);
    ++killed;
  }
  --depth_;
  return killed;
}

void TweenEngine::KillAll() {
  ++depth_;
  size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    Node& n = NodeAt(roots_[i]);
    if (!n.dead && n.parent == 0) KillNode(n);
  }
  --depth_;
}

void TweenEngine::KillNode(Node& node) {
  if (node.dead) return;
  // The whole tree dies: handles of nested tweens go dead with it.
  auto markDead = [this](Node& n, auto& self) -> void {
    n.dead = true;
    n.playing = false;
    n.onComplete = n.onUpdate = n.onStepComplete = nullptr;
    for (auto& en : n.entries)
      if (en.child != 0) self(NodeAt(en.child), self);
  };
  tween_detail::Callback onKill = std::move(node.onKill);
  node.onKill = nullptr;
  markDead(node, markDead);
  sweepDue_ = true;
  if (onKill) onKill();
}

void TweenEngine::Sweep() {
  if (depth_ > 0 || !sweepDue_) return;
  sweepDue_ = false;
  doomed_.clear();
  size_t keep = 0;
  for (uint32_t slot : roots_) {
    Node& n = NodeAt(slot);
    if (n.parent != 0) continue;  // owned by its sequence now
    if (n.dead) {
      doomed_.push_back(slot);
      continue;
    }
    roots_[keep++] = slot;
  }
  roots_.resize(keep);
  for (uint32_t slot : doomed_) Free(slot);
}

void TweenEngine::Free(uint32_t slot) {
  Node& n = NodeAt(slot);
  for (auto& en : n.entries)
    if (en.child != 0) Free(en.child);
  n = Node{};
  free_.push_back(slot);
}

}  // namespace pg
