#include "game/core/pool_controller.h"

#include "engine/object/game_object.h"

namespace pg {

void PoolController::OnInitialized() {
  // A later manager of the same class replaces an earlier one.
  for (BasePool* pool : gameObject().GetComponentsInChildren<BasePool>(true))
    managers_[std::type_index(typeid(*pool))] = pool;
}

}  // namespace pg
