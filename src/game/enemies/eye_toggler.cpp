/*
 * Switches every eye object on or off by comparing its position with the index.
 */
#include "game/enemies/eye_toggler.h"

#include "engine/object/game_object.h"

namespace pg {

void EyeToggler::ToggleEye(int index) {
  for (size_t i = 0; i < eyes.size(); ++i)
    if (GameObject* eye = eyes[i].TryGet()) eye->SetActive(static_cast<int>(i) == index);
}

}  // namespace pg
