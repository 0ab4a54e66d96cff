#pragma once
// Internal to the tween engine: moving a tween or sequence along its clock,
// through delay, loops, eases and the items of sequences, firing callbacks.
#include <cstdint>

#include "engine/tween/tween_node.h"

namespace pg {
class TweenEngine;

namespace tween_detail {

// One pass over a top-level tween. It stops as soon as a callback kills the root,
// restarts or rewinds it; quiet passes (rewinds) call nothing back.
struct Run {
  Node* root;
  uint32_t id;
  uint32_t epoch;
  bool quiet = false;
  static Run Of(Node& root, bool quiet = false) { return {&root, root.id, root.epoch, quiet}; }
  bool Stopped() const { return root->dead || root->id != id || root->epoch != epoch; }
};

// Looks at the guarded object, the target and the link of the node afresh.
bool CheckTargets(const Node& node);

// False once the guarded object, the target or the link of the node is gone.
inline bool TargetsAlive(const Node& node) {
  return node.aliveAt == handles::ReleaseCount() + 1 || CheckTargets(node);  // nothing died since the last look
}

// Moves `node` to `to` seconds after its start (delay included), rendering it and
// what it contains. False when the run stopped.
bool Goto(TweenEngine& engine, Node& node, float to, const Run& run);

float ElapsedPercentage(const Node& node, bool includeLoops);

}  // namespace tween_detail
}  // namespace pg
