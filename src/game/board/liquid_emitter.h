#pragma once
// LiquidEmitter: the liquid source, on the board's source pipe. After every lift or
// landing it walks the chain of connected pipes from its exit, empties the pipes it
// no longer reaches and queues the reached ones; each frame it starts the next
// queued fill when none runs, so the liquid advances one pipe at a time.
#include <deque>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "game/core/enums.h"

namespace pg {

class Pipe;

class LiquidEmitter final : public ComponentOf<LiquidEmitter> {
 public:
  // Found at Init; a copy starts unsubscribed, with an empty chain.
  Transient<Ref<Pipe>> pipe;
  Transient<std::vector<Ref<Pipe>>> allConnectedPipes;
  Transient<std::deque<Ref<Pipe>>> flowQueue;
  float liquidVelocity = 1;
  float liquidParticleOffset = 0.051f;
  Transient<Tween> fillTween;
  int sequenceIndex = 0;
  int currentPipeIndex = -1;

  void Init();
  void OnBuildingInteraction();
  // Starts at most one queued fill.
  void DequeueFlow();
  // The walk from the source: the cell ids of every reached pipe, the source's included.
  std::unordered_set<int> BFSFromSource();

  // The open side of the chain's last pipe. Throws std::invalid_argument for a
  // chain of fewer than two pipes.
  static Enums::Location GetFreeEndOfLastPipe(std::span<const Ref<Pipe>> chain);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  Transient<EventToken> interactionToken_;
  Transient<Ref<Component>> subscribedBoard_;
};

}  // namespace pg
