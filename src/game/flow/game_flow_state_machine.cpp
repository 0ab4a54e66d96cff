/*
 * Finds the four states by type and registers the conditions that move the machine between them.
 * The conditions read flags on one shared holder and lower them as they fire, so a raised flag
 * causes at most one move. The base set-up runs first, and the flags are cleared before any
 * condition can read them.
 */
#include "game/flow/game_flow_state_machine.h"

#include "game/core/tov_log.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"

namespace pg {
namespace {

// A state that is not found is logged and comes back null; the caller then leaves out what depends
// on it.
template <class T>
T* FindState(const GameFlowStateMachine& machine) {
  T* state = machine.gameObject().GetComponentInChildren<T>();
  if (!state) TovLog::LogError(ShortTypeName(typeid(T)) + " not found!", &machine);
  return state;
}

}  // namespace

void GameFlowStateMachine::Init() {
  StateMachine::Init();
  flowSPM_ = dynamic_cast<GameflowStatePropertiesManager*>(statePropertiesManager());
  if (!flowSPM_) {
    TovLog::LogError("GameflowStatePropertiesManager not found!", this);
    return;
  }
  flowSPM_->Init();

  IMenu* menu = FindState<IMenu>(*this);
  if (menu) menu->Init(flowSPM_.get());
  IBuildingSetup* setup = FindState<IBuildingSetup>(*this);
  IBattle* battle = FindState<IBattle>(*this);
  IGameOver* gameOver = FindState<IGameOver>(*this);

  // Each condition consumes the flag it reads. Order matters: from the battle the
  // wave end is tested before the battle's end.
  Ref<GameflowStatePropertiesManager> flags = flowSPM_;
  // The member pointer picks the flag, so one lambda serves four transitions. The Ref is checked
  // at each test: with the holder gone, the condition is simply false.
  auto consume = [flags](bool GameflowStatePropertiesManager::*flag) {
    return [flags, flag] {
      GameflowStatePropertiesManager* f = flags.get();
      if (!f || !(f->*flag)) return false;
      f->*flag = false;
      return true;
    };
  };
  if (gameOver && menu)
    AddTransition(gameOver, menu, consume(&GameflowStatePropertiesManager::OnReturnToMainMenu));
  if (menu && setup) AddTransition(menu, setup, consume(&GameflowStatePropertiesManager::OnEnterBattle));
  if (setup && battle) AddTransition(setup, battle, consume(&GameflowStatePropertiesManager::OnWaveStart));
  if (battle && setup) AddTransition(battle, setup, consume(&GameflowStatePropertiesManager::OnWaveEnd));
  if (battle && gameOver) {
    Ref<IGameOver> over = gameOver;
    AddTransition(battle, gameOver, [flags, over] {
      GameflowStatePropertiesManager* f = flags.get();
      if (!f || !(f->OnBattleLost || f->OnEndBattle)) return false;
      // OnBattleLost outweighs OnEndBattle: with both raised, hasWon becomes false. Both are then
      // lowered, so neither is left to end the next battle.
      if (IGameOver* o = over.get()) o->hasWon = !f->OnBattleLost;
      f->OnBattleLost = false;
      f->OnEndBattle = false;
      return true;
    });
  }
}

}  // namespace pg
