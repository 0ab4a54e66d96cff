#include "game/scene/startup_order.h"

#include <exception>

#include "game/core/initialization_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/menu_state.h"

namespace pg {
namespace {

void EnterMenu(InitializationController& startup) {
  // Reads the stored controller without initialising it again: a missing one was
  // already reported in its turn.
  GameController* game = GameController::IsInitialized() ? GameController::Instance() : nullptr;
  GameFlowStateMachine* machine = game ? game->gameFlowStateMachine() : nullptr;
  if (!machine) {
    TovLog::LogError("GameController or its GameFlowStateMachine is missing; cannot enter the menu!",
                     &startup);
    return;
  }
  try {
    machine->SetState<IMenu>();
  } catch (const std::exception& e) {
    TovLog::LogError(e, &startup);
  } catch (...) {
    TovLog::LogError("Unknown exception while entering the menu", &startup);
  }
}

}  // namespace

void UseGameStartup(InitializationController& startup) {
  startup.order = kStartupSlots;
  startup.finish = EnterMenu;
}

}  // namespace pg
