#include "game/enemies/wall_controller.h"

#include "game/enemies/health_manager.h"

// Still minimal: the wall's hit points, stages and collapse come with the wall.
namespace pg {

HealthManager* WallController::Health() const { return GetComponent<HealthManager>(); }

void WallController::OnInitialized() {}

}  // namespace pg
