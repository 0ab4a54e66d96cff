/*
 * Looks up parameters and states by exact name in a linear scan; the first match gives the index
 * that conditions and transitions store.
 */
#include "engine/anim/animator_controller.h"

namespace pg {

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace pg
