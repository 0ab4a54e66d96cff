#include "game/effects/sound_controller.h"

namespace pg {

void SoundController::PlaySound(const std::string& soundConstant, float pitch, float cooldown, float volume) {
  played_.push_back({soundConstant, pitch, cooldown, volume});
}

}  // namespace pg
