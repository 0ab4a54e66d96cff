/*
 * Rebuilds the chain of connected pipes whenever the board reports an interaction, then feeds it
 * one pipe at a time. BFSFromSource fills both allConnectedPipes and flowQueue, and DequeueFlow,
 * run from Update, consumes the queue. currentPipeIndex is the gate between them: -1 means that no
 * queued fill holds the queue, and the fill's completion step sets it back to -1. Init has to run
 * first, since it finds the source pipe, subscribes to the board and starts the source's own fill,
 * which never goes through the queue.
 */
#include "game/board/liquid_emitter.h"

#include <optional>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/pipe.h"

namespace pg {
namespace {

// A chain argument that breaks the caller's contract; names the argument.
class ChainArgumentError : public std::invalid_argument {
 public:
  ChainArgumentError(const char* message, const char* paramName)
      : std::invalid_argument(message), paramName_(paramName) {}
  const char* paramName() const { return paramName_; }

 private:
  // Held as a bare pointer, so the name must outlive the exception; the string literals passed in
  // this file do.
  const char* paramName_;
};

}  // namespace

void LiquidEmitter::Init() {
  pipe = GetComponent<Pipe>();
  if (BoardController* board = BoardController::Instance()) {
    // There is room for one token only, so the old subscription is dropped before the token is
    // overwritten. Running Init again therefore does not make one interaction start two walks.
    if (auto* old = dynamic_cast<BoardController*>(subscribedBoard_.TryGet()))
      old->OnBuildingInteraction.Unsubscribe(interactionToken_);
    Ref<LiquidEmitter> self(this);
    interactionToken_ = board->OnBuildingInteraction.Subscribe([self] {
      if (self) self->OnBuildingInteraction();
    });
    subscribedBoard_ = board;
  }
  Pipe* source = pipe.get();
  if (!source) return;
  // The duration is the time for one pipe: a liquidVelocity of 2 gives 0.5 seconds. It must not be
  // zero.
  source->LiquidFill(1 / liquidVelocity, 0);
  allConnectedPipes.emplace_back(source);
  // A new board starts a new chain: its free end is the source's exit, whatever the
  // last board's chain pointed at.
  if (BuildingShopController* shop = BuildingShopController::Instance())
    if (!source->pipeEdgeLocations.empty()) shop->currentLocation = source->pipeEdgeLocations[0];
}

void LiquidEmitter::OnDisable() {
  // The board may be gone already when the whole scene unloads.
  if (auto* board = dynamic_cast<BoardController*>(subscribedBoard_.TryGet()))
    board->OnBuildingInteraction.Unsubscribe(interactionToken_);
  // Forgetting the board keeps a later Init or OnDisable from using the spent token again.
  subscribedBoard_.reset();
}

std::unordered_set<int> LiquidEmitter::BFSFromSource() {
  if (!pipe) {
    log::Info("PIPE IS NULL", this);
    pipe = GetComponent<Pipe>();
  }
  currentPipeIndex = -1;
  allConnectedPipes.clear();
  flowQueue.clear();
  sequenceIndex = 0;
  std::unordered_set<int> reached;
  Pipe* source = pipe.get();
  if (!source) return reached;
  allConnectedPipes.emplace_back(source);
  reached.insert(source->cellIndex);
  // Without an exit the walk ends at the source, which is already in the result and so counts as
  // reached.
  if (source->pipeEdgeLocations.empty()) return reached;

  BoardController* board = BoardController::Instance();
  if (!board) return reached;
  std::deque<Pipe*> work{source};
  Enums::Location out = source->pipeEdgeLocations[0];
  // The queue never holds more than one pipe, because each pipe has a single way on. That is why
  // one `out` variable can serve the whole walk.
  while (!work.empty()) {
    Pipe* p = work.front();
    work.pop_front();
    BoardCellData* n = board->GetNeighbourCellData(p->cellIndex, out);
    Pipe* q = n ? dynamic_cast<Pipe*>(n->Building()) : nullptr;
    if (!q) continue;
    Enums::Location entry = Enums::GetReverseLocation(out);
    const auto& openings = q->pipeEdgeLocations;
    for (size_t i = 0; i < openings.size(); ++i) {
      if (openings[i] != entry) continue;
      // A pipe needs a second opening to pass the liquid on, and a pipe reached twice
      // means a malformed template: either way the chain ends here.
      if (openings.size() < 2 || reached.contains(q->cellIndex)) break;
      q->AdjustLiquidFlow(entry);
      // The liquid leaves by the other of the first two openings. Leaving a pipe by Right means
      // entering the next by Left; if that one opens to Top and Left, the match is at index 1 and
      // the walk goes on through Top.
      out = openings[i == 0 ? 1 : 0];
      work.push_back(q);
      reached.insert(q->cellIndex);
      allConnectedPipes.emplace_back(q);
      flowQueue.emplace_back(q);
      break;
    }
  }
  return reached;
}

void LiquidEmitter::OnBuildingInteraction() {
  // The walk comes before the reset, which needs the set of reached cells to know which pipes keep
  // their liquid.
  std::unordered_set<int> reached = BFSFromSource();
  if (BoardController* board = BoardController::Instance())
    board->ResetAllNoneConnectedBuildingLiquid(reached);
  // A chain of the source alone would make GetFreeEndOfLastPipe throw.
  if (allConnectedPipes.size() > 1)
    if (BuildingShopController* shop = BuildingShopController::Instance())
      shop->currentLocation = GetFreeEndOfLastPipe(allConnectedPipes);
}

void LiquidEmitter::Update() {
  float now = GameTime().time();
  for (const Ref<Pipe>& p : allConnectedPipes)
    if (Pipe* connected = p.TryGet()) connected->SetParticleGlobalTime(now);
  DequeueFlow();
}

void LiquidEmitter::DequeueFlow() {
  if (currentPipeIndex != -1 || flowQueue.empty()) return;
  Ref<Pipe> next = flowQueue.front();
  flowQueue.pop_front();
  Pipe* p = next.TryGet();
  // Pipes that kept their liquid through a new walk are queued again and passed over here, one per
  // frame. They still advance sequenceIndex, so the number matches the pipe's place in the chain.
  if (!p || p->GetLiquidState() != Pipe::LiquidState::Empty) {
    ++sequenceIndex;
    return;
  }
  int k = ++sequenceIndex;
  currentPipeIndex = p->cellIndex;
  Ref<LiquidEmitter> self(this);
  // The third pipe after the source gets k = 3 and, with the default offset, a bubble phase of
  // 0.153.
  fillTween = p->LiquidFill(1 / liquidVelocity, liquidParticleOffset * static_cast<float>(k));
  // Both captures are Refs, so a pipe or an emitter destroyed during the fill is skipped rather
  // than dereferenced.
  fillTween.OnComplete([self, next] {
    if (Pipe* filled = next.TryGet()) filled->OnLiquidFilled();
    if (self) self->currentPipeIndex = -1;
  });
}

Enums::Location LiquidEmitter::GetFreeEndOfLastPipe(std::span<const Ref<Pipe>> chain) {
  if (chain.size() < 2) throw ChainArgumentError("Need at least two pipes.", "chain");
  const Pipe* last = chain[chain.size() - 1].TryGet();
  const Pipe* prev = chain[chain.size() - 2].TryGet();
  if (!last || last->pipeEdgeLocations.empty()) throw ChainArgumentError("Need at least two pipes.", "chain");
  const auto& openings = last->pipeEdgeLocations;

  BoardController* board = BoardController::Instance();
  std::optional<Enums::Location> connecting;
  // The side that borders the previous pipe is the connected one, and the other is free. For
  // openings Left and Top with the previous pipe on the left, the result is Top.
  for (Enums::Location side : openings) {
    BoardCellData* n = board ? board->GetNeighbourCellData(last->cellIndex, side) : nullptr;
    if (n && prev && n->Building() == prev) {
      connecting = side;
      break;
    }
  }
  if (!connecting) {
    log::Error("Pipes are not adjacent — falling back.");
    connecting = openings[0];
  }
  for (Enums::Location side : openings)
    if (side != *connecting) return side;
  log::Warning("No free edge found on last pipe — returning fallback.");
  return openings[0];
}

}  // namespace pg
