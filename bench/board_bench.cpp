// The board's two per-interaction passes on a 7 x 9 board whose every cell but the
// source holds a pipe of one long serpentine chain: the liquid walk after a lift or
// landing (walk, emptying of unreached pipes, free end), and the hover pass a held
// building runs every frame (nearest cell, availability, marker redraw).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/liquid_emitter.h"
#include "game/board/pipe.h"
#include "game/content/content_loader.h"
#include "game/content/prefab_holder.h"
#include "game/flow/game_controller.h"
#include "game/scene/board_scene.h"
#include "game/scene/content_scene.h"

namespace pg {
namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 9;

// The pipe at (c, r) of a chain that runs right along even rows and left along odd
// ones, turning up at the ends.
std::string ChainPipe(int c, int r) {
  const bool rightward = r % 2 == 0;
  const bool lastInRow = rightward ? c == kWidth - 1 : c == 0;
  const bool firstInRow = rightward ? c == 0 : c == kWidth - 1;
  if (lastInRow) return rightward ? "Pipe_Round_Left-Top_Normal" : "Pipe_Round_Top-Right_Normal";
  if (firstInRow) return rightward ? "Pipe_Round_Right-Bottom_Normal" : "Pipe_Round_Bottom-Left_Normal";
  return "Pipe_Straight_Left-Right_Normal";
}

class FullBoard {
 public:
  FullBoard() {
    ContentLoadResult loaded = LoadContent(PG_ASSETS_DIR);
    content_ = std::move(loaded.content);
    Scene& scene = engine_.CreateScene("board");
    GameObject& root = scene.CreateObject("Controllers");
    root.SetActive(false);
    AddContentControllers(scene, root, *content_);
    AddBoardControllers(scene, root);
    scene.CreateObject("GameController", &root).AddComponent<GameController>();
    root.SetActive(true);
    root.GetComponentInChildren<PrefabHolder>()->Init();
    board = root.GetComponentInChildren<BoardController>();
    board->Init();
    root.GetComponentInChildren<BuildingShopController>()->Init();

    layout_.Width = kWidth;
    layout_.Height = kHeight;
    layout_.cells.assign(kWidth * kHeight, BoardCellType::Normal);
    layout_.cells[0] = BoardCellType::Init;
    layout_.waterExitLocation = Enums::Location::Right;
    board->InstantiateBoard(&layout_);

    PrefabHolder& prefabs = *PrefabHolder::Instance();
    for (int r = 0; r < kHeight; ++r)
      for (int c = 0; c < kWidth; ++c) {
        if (r == 0 && c == 0) continue;
        const PipeTemplate* t = prefabs.GetSpecificPipe(ChainPipe(c, r));
        Pipe* pipe = scene.Instantiate(*t->object->GetComponent<Pipe>());
        pipe->Init();
        pipe->purchased = true;
        pipe->cellIndex = r * kWidth + c;
        pipe->OnDestinationReached();
      }
    emitter = board->GetCellData(0)->Building()->GetComponent<LiquidEmitter>();
    held = board->GetCellData(kWidth * kHeight - 1)->Building();
  }

  BoardController* board = nullptr;
  LiquidEmitter* emitter = nullptr;
  Building* held = nullptr;

 private:
  ScopedLogCapture quiet_;
  std::unique_ptr<ContentDatabase> content_;
  Engine engine_;
  BoardDataSO layout_;
};

void BM_LiquidWalkAfterAnInteraction(benchmark::State& state) {
  FullBoard full;
  if (full.emitter->allConnectedPipes.size() != kWidth * kHeight) state.SkipWithError("the chain is broken");
  for (auto _ : state) {
    full.emitter->OnBuildingInteraction();
    benchmark::DoNotOptimize(full.emitter->flowQueue.size());
  }
  state.counters["pipes"] = static_cast<double>(full.emitter->allConnectedPipes.size());
}
BENCHMARK(BM_LiquidWalkAfterAnInteraction)->Unit(benchmark::kMicrosecond);

void BM_HoverPassOfAHeldBuilding(benchmark::State& state) {
  FullBoard full;
  full.board->activeDraggableBuilding = full.held;
  // Two points over different cells: the nearest cell changes at every call, so the
  // markers are redrawn each time (the dearest case).
  const Vec2 points[2] = {full.board->GetCellData(10)->position, full.board->GetCellData(40)->position};
  int i = 0, index = 0, commit = 0;
  bool switching = false;
  for (auto _ : state) {
    bool ok = full.board->UpdateCellAvailable(full.held, points[i ^= 1], index, commit, switching);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_HoverPassOfAHeldBuilding)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
