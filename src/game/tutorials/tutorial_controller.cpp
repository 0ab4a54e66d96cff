#include "game/tutorials/tutorial_controller.h"

#include <algorithm>

namespace pg {

bool TutorialController::IsTutorialCompleted(std::string_view id) const {
  return skipTutorials ||
         std::find(completedTutorials.begin(), completedTutorials.end(), id) != completedTutorials.end();
}

}  // namespace pg
