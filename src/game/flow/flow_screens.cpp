/*
 * Carries the flow states' requests to the panel, tutorial and sound controllers. Each controller
 * is looked up at the moment of the call and a missing one turns the request into a no-op, so the
 * states need no checks of their own.
 */
#include "game/flow/flow_screens.h"

#include "game/effects/sound_controller.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {
namespace {

constexpr float kMusicVolume = 0.1f;

}  // namespace

void OpenPanelSet(const std::vector<std::type_index>& panels, const Object* context) {
  if (PanelController* controller = PanelController::Instance())
    controller->SetActivePanels(panels);
  else
    log::Info("No PanelController: the screens stay as they are", context);
}

// With no tutorial controller the answer is false, as for an unfinished tutorial level.
bool OptionsShownInBattle() {
  const TutorialController* tutorials = TutorialController::Instance();
  return tutorials && tutorials->HasCompletedTutorialLevel();
}

void PlayFlowSound(const char* name) {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(name);
}

void PlayFlowMusic(const char* name) {
  if (SoundController* sounds = SoundController::Instance())
    sounds->PlaySoundLooping(name, std::nullopt, 1, kMusicVolume);
}

void StopFlowSound(const char* name) {
  if (SoundController* sounds = SoundController::Instance()) sounds->StopSound(name);
}

}  // namespace pg
