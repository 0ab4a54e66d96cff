#include "game/core/initialization_controller.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween_engine.h"
#include "game/core/initializable.h"
#include "game/flow/game_controller.h"
#include "game/flow/menu_state.h"

namespace pg {
namespace {

bool IsOfType(const Component& c, std::string_view typeName) { return c.TypeName() == typeName; }

// First component of that class on an active object of the subtree, hierarchy order.
Component* FindInSubtree(const GameObject& root, std::string_view typeName) {
  if (!root.activeInHierarchy()) return nullptr;
  for (auto& c : root.components())
    if (IsOfType(*c, typeName)) return c.get();
  for (Transform* child : root.transform().children())
    if (Component* found = FindInSubtree(child->gameObject(), typeName)) return found;
  return nullptr;
}

Component* FindInScenes(std::string_view typeName) {
  for (auto& scene : Engine::Current().scenes())
    for (GameObject* root : scene->roots())
      if (Component* found = FindInSubtree(*root, typeName)) return found;
  return nullptr;
}

}  // namespace

void InitializationController::Awake() {
  if (instance_ && instance_.get() != this) {
    gameObject().scene()->Destroy(*this);
    TovLog::LogWarning("Only one InitializationController is allowed!", this);
    return;
  }
  Engine::Current().tweens().SetCapacity(500, 100);
  instance_ = this;
  isPrimary_ = true;
  TovLog::currentLogLevel = logLevel;
}

void InitializationController::Start() {
  if (!isPrimary_) return;
  hasError_ = false;
  for (std::string_view name : kControllerOrder) Init(name, false);
  if (hasError_) TovLog::LogWarning("Initialization finished with some errors!", this);
  else TovLog::Log("Initialization finished!", this);
  EnterMenu();
}

void InitializationController::Init(std::string_view typeName, bool initSpecific) {
  const std::string name(typeName);
  try {
    Component* found = FindInSubtree(gameObject(), typeName);
    if (initSpecific) {
      TovLog::LogWarning(name + " has been initialized from another Script! Check Initialization order!",
                         found ? static_cast<const Object*>(found) : this);
    }
    if (found) {
      if (auto* init = dynamic_cast<IInitializable*>(found)) init->Init();
      else TovLog::LogError(name + " does not implement IInitializable", found);
      return;
    }
    if (Component* elsewhere = FindInScenes(typeName)) {
      if (auto* init = dynamic_cast<IInitializable*>(elsewhere)) init->Init();
      else TovLog::LogError(name + " does not implement IInitializable", this);
      return;
    }
    TovLog::LogError(name + " is missing in the scene!", this);
  } catch (const std::exception& e) {
    hasError_ = true;
    TovLog::LogError(e, this);
  } catch (...) {
    hasError_ = true;
    TovLog::LogError(name + ": unknown exception during set-up", this);
  }
}

void InitializationController::EnterMenu() {
  // Reads the stored controller without initialising it again: a missing one was
  // already reported in its turn.
  GameController* game = GameController::IsInitialized() ? GameController::Instance() : nullptr;
  GameFlowStateMachine* machine = game ? game->gameFlowStateMachine() : nullptr;
  if (!machine) {
    TovLog::LogError("GameController or its GameFlowStateMachine is missing; cannot enter the menu!", this);
    return;
  }
  try {
    machine->SetState<IMenu>();
  } catch (const std::exception& e) {
    TovLog::LogError(e, this);
  } catch (...) {
    TovLog::LogError("Unknown exception while entering the menu", this);
  }
}

}  // namespace pg
