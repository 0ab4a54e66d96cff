#include "game/tutorials/tutorial_controller.h"

#include <algorithm>

namespace pg {

bool TutorialController::IsTutorialCompleted(std::string_view id) const {
  return skipTutorials ||
         std::find(completedTutorials.begin(), completedTutorials.end(), id) != completedTutorials.end();
}

Routine TutorialController::BeginTutorialWithCoroutine(std::string id) {
  BeginTutorial(id);
  co_await NextFrame();
}

}  // namespace pg
