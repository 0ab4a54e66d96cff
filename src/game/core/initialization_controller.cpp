/*
 * Brings the controllers up in a fixed order and also serves requests that arrive early. Awake
 * claims the singleton slot, Start walks the order, and MonoSingleton::Instance enters through
 * InitSpecific when a controller is not registered yet. Both paths end in Init, which searches the
 * component's own subtree and then the loaded scenes.
 */
#include "game/core/initialization_controller.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/tween/tween_engine.h"
#include "game/core/initializable.h"

namespace pg {
namespace {

// First component of the controller on an active object of the subtree, hierarchy order.
Component* FindInSubtree(const GameObject& root, const ControllerSlot& slot) {
  // An inactive object hides its whole subtree, so a controller there counts as missing.
  if (!root.activeInHierarchy()) return nullptr;
  for (auto& c : root.components())
    if (slot.isOf(*c)) return c.get();
  for (Transform* child : root.transform().children())
    if (Component* found = FindInSubtree(child->gameObject(), slot)) return found;
  return nullptr;
}

Component* FindInScenes(const ControllerSlot& slot) {
  for (auto& scene : Engine::Current().scenes())
    for (GameObject* root : scene->roots())
      if (Component* found = FindInSubtree(*root, slot)) return found;
  return nullptr;
}

}  // namespace

void InitializationController::Awake() {
  SceneSingletons& singletons = Engine::Current().singletons();
  // A duplicate returns before isPrimary_ is set, so its Start does nothing even if it still runs
  // before the destruction takes effect.
  if (InitializationController* first = singletons.Find<InitializationController>(); first && first != this) {
    gameObject().scene()->Destroy(*this);
    TovLog::LogWarning("Only one InitializationController is allowed!", this);
    return;
  }
  Engine::Current().tweens().SetCapacity(500, 100);
  singletons.Set(*this);
  isPrimary_ = true;
  TovLog::currentLogLevel = logLevel;
}

void InitializationController::Start() {
  if (!isPrimary_) return;
  hasError_ = false;
  // A controller already initialised on request is met again here; MonoSingleton::Init then logs a
  // warning and returns without repeating the set-up.
  for (const ControllerSlot& slot : order) Init(slot, false);
  if (hasError_)
    TovLog::LogWarning("Initialization finished with some errors!", this);
  else
    TovLog::Log("Initialization finished!", this);
  if (finish) finish(*this);
}

void InitializationController::InitSpecific(const void* key) {
  // Checked before the order is searched, so repeated requests for an absent controller cost one
  // lookup and log nothing.
  if (KnownMissing(key)) return;
  for (const ControllerSlot& slot : order)
    if (slot.key == key) return Init(slot, true);
  TovLog::LogError("A controller outside the start-up order was reached before its set-up", this);
}

void InitializationController::Init(const ControllerSlot& slot, bool initSpecific) {
  const std::string name(slot.name);
  try {
    Component* found = FindInSubtree(gameObject(), slot);
    if (initSpecific) {
      TovLog::LogWarning(name + " has been initialized from another Script! Check Initialization order!",
                         found ? static_cast<const Object*>(found) : this);
    }
    if (found) {
      if (auto* init = dynamic_cast<IInitializable*>(found))
        init->Init();
      else
        TovLog::LogError(name + " does not implement IInitializable", found);
      return;
    }
    // Second choice, reached only when the own subtree has no match: a controller under another
    // root or in another loaded scene is accepted too.
    if (Component* elsewhere = FindInScenes(slot)) {
      if (auto* init = dynamic_cast<IInitializable*>(elsewhere))
        init->Init();
      else
        TovLog::LogError(name + " does not implement IInitializable", this);
      return;
    }
    TovLog::LogError(name + " is missing in the scene!", this);
    // Recorded only after both searches fail. A controller that was found but threw or lacks
    // IInitializable is not remembered as missing.
    RememberMissing(slot.key);
  } catch (const std::exception& e) {
    // The exception ends here, so the loop in Start goes on with the next controller. Only
    // exceptions set hasError_; a missing controller is logged without changing the closing
    // message.
    hasError_ = true;
    TovLog::LogError(e, this);
  } catch (...) {
    hasError_ = true;
    TovLog::LogError(name + ": unknown exception during set-up", this);
  }
}

void InitializationController::RememberMissing(const void* key) {
  // A controller not written yet is never asked for.
  if (key && !KnownMissing(key)) misses_.push_back(key);
}

bool InitializationController::KnownMissing(const void* key) const {
  return std::find(misses_.begin(), misses_.end(), key) != misses_.end();
}

}  // namespace pg
