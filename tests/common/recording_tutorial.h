#pragma once
// RecordingTutorial: a tutorial that only notes that it was begun, for tests of
// who begins which tutorial when.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg::testing {

class RecordingTutorial final : public ComponentOf<RecordingTutorial, Tutorial> {
 public:
  std::vector<std::string>* begun = nullptr;
  bool answer = true;

  bool BeginTutorial() override {
    if (begun) begun->push_back(id);
    return answer;
  }
};

// One recording tutorial per id of the game below the controller, registered.
inline void AddRecordingTutorials(Scene& scene, TutorialController& controller,
                                  std::vector<std::string>& begun) {
  for (std::string_view id : {TutorialController::kEnterBattle, TutorialController::kLearnBasics,
                              TutorialController::kFirstMerge, TutorialController::kSecondMerge,
                              TutorialController::kEquipWeapon, TutorialController::kUpgradeWeapon}) {
    auto& tutorial =
        scene.CreateObject(std::string(id), &controller.gameObject()).AddComponent<RecordingTutorial>();
    tutorial.id = std::string(id);
    tutorial.begun = &begun;
    controller.tutorialLogic.push_back(&tutorial);
  }
}

}  // namespace pg::testing
