#include "sim/autoplay_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/ui/rect_transform.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/board/pipe.h"
#include "game/content/level_data.h"
#include "game/core/currency_type.h"
#include "game/core/task_queue.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/flow/level_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/chest_index.h"
#include "game/progression/currency_controller.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "game/weapons/weapon.h"
#include "sim/board_planner.h"
#include "sim/flow_buttons.h"
#include "sim/menu_planner.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

constexpr int kDragMoves = 12;      // frames from the lift to the drop point
constexpr int kDragHold = 6;        // frames held over the cell before the drop
constexpr int kMenuQuietFrames = 30;        // the menu's reveals start within this
constexpr int kMenuSettleFrames = 60 * 60;  // most the reveals may take
constexpr int kMaxBoardResets = 3;          // per setup phase
constexpr int kSettleFrames = 60 * 5;  // most a move may take to land and fill
constexpr int kMaxMovesPerPhase = 60;
constexpr int kMaxPurchasesPerVisit = 200;  // a guard against a price of nothing
constexpr long kMaxPhaseFrames = 60L * 60 * 5;  // a phase stuck this long is a fault
constexpr long kMaxStartFrames = 60L * 10;      // a button's answer, far beyond its lead-in
constexpr float kRewardsWatchSeconds = 3;  // the rewards screen before continue

struct OutOfFrames {};
struct Stuck {
  std::string what;
};

}  // namespace

struct AutoPlayer::Impl {
  ScriptedBattle& battle;
  long& frames;
  long budget = 0;
  ScriptedPointer script;
  std::function<void()> observer;
  std::function<void()> buildObserver;
  FlowButtons buttons;
  // The desktop game's mapping through the main camera; the player's own when
  // the pointer has none.
  MainCameraScreenMapping camera;
  bool ownsMapping = false;

  Impl(ScriptedBattle& b, long& f) : battle(b), frames(f), buttons(b, script, [this] { Frame(); }) {
    Pointer& pointer = battle.engine().pointer();
    pointer.SetSource(&script);
    ownsMapping = !pointer.hasScreenToWorld();
    if (ownsMapping) pointer.SetScreenToWorld(&camera);
  }
  ~Impl() {
    Pointer& pointer = battle.engine().pointer();
    pointer.SetSource(nullptr);
    if (ownsMapping) pointer.SetScreenToWorld(nullptr);
  }

  GameFlowStateMachine& Flow() const { return *battle.game().gameFlowStateMachine(); }
  BuildingShopController& Shop() const { return *BuildingShopController::Instance(); }
  int Coins() const { return CurrencyController::Instance()->GetAmount(CurrencyType::Coin); }

  void Frame() {
    // A quit request (SIGTERM, SIGINT) ends the run as the frame budget does.
    if (frames >= budget || battle.engine().quitRequested()) throw OutOfFrames{};
    battle.RunFrames();
    ++frames;
    if (observer) observer();
  }
  template <class Done>
  void WaitUntil(Done done, long maxFrames, const char* what) {
    for (long i = 0; !done(); ++i) {
      if (i >= maxFrames) throw Stuck{std::string("waiting for ") + what};
      Frame();
    }
  }

  Vec2 Screen(Vec2 world) const { return camera.WorldToScreen(world); }
  // Lifts what stands at `from` and drops it over `to`: the held building floats
  // above the finger, so the finger stays below the target.
  void Drag(Vec2 from, Vec2 to) {
    const float offset = DraggingController::Instance()->fingerOffset;
    const Vec2 a = Screen(from), b = Screen(to) - Vec2{0, offset};
    script.Press(a);
    for (int i = 1; i <= kDragMoves; ++i)
      script.NextFrame().Move(a + (b - a) * (static_cast<float>(i) / kDragMoves));
    script.Wait(kDragHold).NextFrame().Release(b);
    while (!script.finished()) Frame();
  }

  bool BoardSettled() const {
    if (DraggingController::Instance()->currentDraggable) return false;
    const BoardController& board = battle.board();
    for (const auto& [id, cell] : board.boardCells)
      if (cell->IsReservedAgainst(nullptr)) return false;
    // The liquid has run through every connected pipe (the source's own fill is
    // only its look).
    if (std::optional<ChainEnd> end = FindChainEnd(board))
      for (size_t i = 1; i < end->cells.size(); ++i)
        if (auto* p = dynamic_cast<const Pipe*>(board.GetCellData(end->cells[i])->Building());
            p && p->GetLiquidState() != Pipe::LiquidState::Filled)
          return false;
    return true;
  }

  Building* Offer(int slot) const {
    for (const auto& offer : Shop().currentBuildings)
      if (offer.slotIndex == slot) return offer.building.TryGet();
    return nullptr;
  }

  // Plays the move; whether it took (the offer was bought, the lifted weapon left
  // its cell).
  bool Play(const BoardMove& move) {
    BoardController& board = battle.board();
    Ref<Building> moved;
    switch (move.kind) {
      case BoardMove::Kind::Reroll:
        buttons.Reroll();
        Frame();
        return true;
      case BoardMove::Kind::Buy:
        moved = Offer(move.shopSlot);
        break;
      case BoardMove::Kind::Merge:
        moved = board.GetCellData(move.fromCell)->Building();
        break;
    }
    Building* b = moved.TryGet();
    if (!b) return false;
    Drag(b->transform().position().xy(), board.GetCellData(move.toCell)->SimplePosition());
    WaitUntil([&] { return BoardSettled(); }, kSettleFrames, "the board to settle");
    if (move.kind == BoardMove::Kind::Buy) return !Offer(move.shopSlot);
    // A merged weapon removes itself; one that stayed was refused.
    return board.GetCellData(move.fromCell)->Building() != b;
  }

  bool ReadyToBuild() const {
    const GameController& game = battle.game();
    return Flow().IsIn<IBuildingSetup>() && SetupScreenShown() && game.allowPlayerInput &&
           !game.IsPlayerInputBlocked() && !Shop().currentBuildings.empty() && BoardSettled();
  }
  // The offers of a setup phase are made as its screen opens; a scene without
  // screens has only the flow to go by.
  static bool SetupScreenShown() {
    const BuildingSetupPanel* screen = PanelController::GetPanel<BuildingSetupPanel>();
    return !screen || screen->IsOpen();
  }

  bool Armed() const {
    for (const auto& [id, cell] : battle.board().boardCells)
      if (dynamic_cast<const Weapon*>(cell->Building()) && battle.IsFed(id)) return true;
    return false;
  }

  // The menu's queued reveals (a newly unlocked card) run before anything else
  // there can be pressed: the player collects each as it shows.
  void SettleMenu() {
    const TaskQueue* queue = battle.scene().FindObjectOfType<TaskQueue>(true);
    for (int i = 0; i < kMenuSettleFrames; ++i) {
      if (buttons.CollectNewCard()) continue;
      if (i >= kMenuQuietFrames && !(queue && queue->isExecuting())) return;
      Frame();
    }
    throw Stuck{"the menu's reveals"};
  }

  void SpendGold() {
    const CardController* cards = CardController::Instance();
    WallController* wall = WallController::Instance();
    if (!cards || !wall) return;
    for (int i = 0; i < kMaxPurchasesPerVisit; ++i) {
      std::optional<MenuPurchase> buy = PlanNextPurchase(
          *cards, wall->GetWallUpgradeCost(wall->GetWallLevel()),
          CurrencyController::Instance()->GetAmount(CurrencyType::Gold));
      if (!buy) return;
      if (buy->kind == MenuPurchase::Kind::CardLevelUp)
        buttons.LevelUpCard(*buy->card);
      else
        buttons.UpgradeWall();
      Frame();
    }
  }

  static TutorialController* Tutorials() { return TutorialController::Instance(); }
  // A tutorial holds the screen: its dim or hand shows, or one is under way.
  static bool TutorialRunning() {
    const TutorialController* t = Tutorials();
    return t && (t->IsInTutorial() || t->dimShown() || t->handShown());
  }
  // The control the hand points at (or at a part of it, such as a card's icon);
  // under the dim only the lifted control counts.
  static FeedbackButton* PointedControl() {
    const TutorialController* t = Tutorials();
    const RectTransform* rect = t && t->handShown() ? t->handTarget().control.TryGet() : nullptr;
    for (Transform* at = rect ? &rect->transform() : nullptr; at; at = at->parent())
      if (FeedbackButton* button = at->gameObject().GetComponent<FeedbackButton>())
        return !t->dimShown() || t->IsLifted(&button->gameObject()) ? button : nullptr;
    return nullptr;
  }
  static bool PointsAt(ScreenButton which) {
    FeedbackButton* pointed = PointedControl();
    return pointed && pointed == FindScreenButton(which);
  }

  // A running board tutorial: do what the hand shows (a drag loop from a piece
  // to a cell, or the control it points at) until it points at the battle button,
  // which StartWave presses. Between its steps the player waits for the hand.
  void FollowTutorial() {
    TutorialController* tutorials = Tutorials();
    for (long waited = 0; tutorials && tutorials->IsInTutorial(); ++waited) {
      if (waited >= kMaxPhaseFrames) throw Stuck{"the board tutorial's next step"};
      const std::optional<Vec3> start = tutorials->handDragStart(), end = tutorials->handDragEnd();
      if (start && end) {
        Drag(start->xy(), end->xy());
        WaitUntil([&] { return BoardSettled(); }, kSettleFrames, "the board to settle");
      } else if (PointsAt(ScreenButton::SetupStartWave)) {
        return;
      } else if (FeedbackButton* pointed = PointedControl()) {
        buttons.PressControl(*pointed, "the control the tutorial's hand points at");
      }
      Frame();
    }
  }

  // The menu's tutorials: press each control the hand points at until none runs;
  // the battle button it may end on is left to StartBattle.
  void FollowMenuTutorials() {
    bool followed = false;
    // One tutorial may begin a frame or two after another ends.
    for (long waited = 0, quiet = 0; quiet < kMenuQuietFrames; ++waited) {
      if (waited >= kMaxPhaseFrames) throw Stuck{"the menu tutorial's next step"};
      quiet = TutorialRunning() ? 0 : quiet + 1;
      if (PointsAt(ScreenButton::HomeBattle)) return;
      if (FeedbackButton* pointed = PointedControl()) {
        buttons.PressControl(*pointed, "the control the tutorial's hand points at");
        followed = true;
      }
      Frame();
    }
    // The last step leaves the deck screens open: the player goes home from them.
    if (followed) buttons.LeaveDeckScreens();
  }

  void Build() {
    FollowTutorial();
    // The tutorial's board is its own: the planner waits for the next setup.
    if (TutorialRunning()) return;
    int rerolls = 0;
    for (int moves = 0; moves < kMaxMovesPerPhase; ++moves) {
      std::optional<BoardMove> move = PlanNextMove(battle.board(), Shop(), Coins(), kRerollReserve);
      if (!move || (move->kind == BoardMove::Kind::Reroll && rerolls++ >= kMaxRerollsPerPhase)) return;
      // A refused drop would be planned again: the phase's building ends there.
      if (!Play(*move)) return;
    }
  }

  BattleReport PlayBattle() {
    BattleReport report;
    const long start = frames;
    WaitUntil([&] { return Flow().IsIn<IMenu>(); }, kMaxPhaseFrames, "the menu");
    report.level = battle.game().currentLevelIndex;
    SettleMenu();
    FollowMenuTutorials();
    // Under the enter-battle tutorial's dim only the battle button takes a press.
    if (!TutorialRunning()) SpendGold();
    buttons.StartBattle();
    const LevelDataSO* level = LevelController::Instance()->GetCurrentLevel();
    report.waveCount = level ? static_cast<int>(level->waves.size()) : 0;
    for (;;) {
      WaitUntil([&] { return ReadyToBuild(); }, kMaxPhaseFrames, "building setup");
      if (buildObserver) buildObserver();
      Build();
      // No weapon fed and nothing left to arm one with: the wave cannot start, and
      // the player starts the board again with the level's coins.
      for (int resets = 0; !TutorialRunning() && !Armed() && resets < kMaxBoardResets && buttons.ResetBoard();
           ++resets) {
        WaitUntil([&] { return ReadyToBuild(); }, kMaxPhaseFrames, "building setup after a reset");
        Build();
      }
      buttons.StartWave();
      WaitUntil([&] { return Flow().IsIn<IBattle>(); }, kMaxStartFrames, "the wave's start");
      WaitUntil([&] { return !Flow().IsIn<IBattle>(); }, kMaxPhaseFrames, "the wave's end");
      WaitUntil([&] { return Flow().IsIn<IBuildingSetup>() || Flow().IsIn<IGameOver>(); }, kMaxPhaseFrames,
                "setup or game over");
      if (Flow().IsIn<IGameOver>()) break;
    }
    report.shareCompleted = battle.game().percentCompleted;
    report.won = report.shareCompleted >= 1;
    report.chest = ChestIndexFor(report.shareCompleted);
    report.wavesCleared = report.won ? report.waveCount : std::max(0, battle.waves().waveIndex);
    report.coins = Coins();
    report.wallHP = battle.WallHP();
    for (int i = 0, n = static_cast<int>(std::ceil(kRewardsWatchSeconds * 60)); i < n; ++i) Frame();
    buttons.ReturnToMainMenu();
    WaitUntil([&] { return Flow().IsIn<IMenu>(); }, kMaxPhaseFrames, "the menu after game over");
    report.frames = frames - start;
    report.finished = true;
    return report;
  }
};

AutoPlayer::AutoPlayer(ScriptedBattle& battle) : impl_(std::make_unique<Impl>(battle, frames_)) {}

void AutoPlayer::SetFrameObserver(std::function<void()> observer) { impl_->observer = std::move(observer); }
void AutoPlayer::SetBuildObserver(std::function<void()> observer) { impl_->buildObserver = std::move(observer); }
int AutoPlayer::screenPresses() const { return impl_->buttons.pressedOnScreen(); }
int AutoPlayer::directCalls() const { return impl_->buttons.calledDirectly(); }

AutoPlayer::AutoPlayer(ScriptedBattle& battle, std::function<void(const PointerEvent&)> output)
    : AutoPlayer(battle) {
  impl_->script.SendTo(std::move(output));
}
AutoPlayer::~AutoPlayer() = default;

BattleReport AutoPlayer::PlayBattle(long frameBudget) {
  impl_->budget = frameBudget;
  BattleReport partial;
  partial.level = impl_->battle.game().currentLevelIndex;
  try {
    return impl_->PlayBattle();
  } catch (const OutOfFrames&) {
  } catch (const Stuck& stuck) {
    partial.stuck = stuck.what;
  } catch (const PressRefused& refused) {
    partial.stuck = refused.what();
  }
  partial.coins = impl_->Coins();
  partial.wallHP = impl_->battle.WallHP();
  partial.enemiesLeft = static_cast<int>(impl_->battle.LivingEnemies().size());
  partial.wavesCleared = std::max(0, impl_->battle.waves().waveIndex);
  return partial;
}

}  // namespace pg
