#pragma once
// Screen calls shared by the game-flow states: each reaches the panel through the
// panel controller, and a screen that is not in the scene is passed over with an
// information line, so the flow runs without it.
#include <string>
#include <typeinfo>
#include <typeindex>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/object.h"
#include "game/ui/panel_controller.h"

namespace pg {

template <class P, class Call>
void WithPanel(const Object* context, Call call) {
  if (P* panel = PanelController::GetPanel<P>())
    call(*panel);
  else
    log::Info("No " + ShortTypeName(typeid(P)) + " in the scene", context);
}

// Makes exactly these panels the open set (always-open panels stay).
void OpenPanelSet(const std::vector<std::type_index>& panels, const Object* context);

// The options strip belongs to the setup and battle sets once the tutorial level is done.
bool OptionsShownInBattle();

// Plays a sound of the flow: music at 0.1, others at the player's defaults.
void PlayFlowSound(const char* name);
void PlayFlowMusic(const char* name);  // looping, cross-fading from the music before
void StopFlowSound(const char* name);

}  // namespace pg
