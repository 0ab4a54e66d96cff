/*
 * Stateless forwarding: a call plays one fixed backend cue at once, with no queue and no check of
 * its own.
 */
#include "game/effects/vibrations.h"

#include "engine/platform/haptics.h"

namespace pg {

void Vibrations::VibrateTiny() { Haptics::Play(HapticCue::Light); }
void Vibrations::VibrateSoft() { Haptics::Play(HapticCue::Selection); }
void Vibrations::VibrateMedium() { Haptics::Play(HapticCue::Medium); }
void Vibrations::VibrateVictory() { Haptics::Play(HapticCue::Success); }
void Vibrations::VibrateDefeat() { Haptics::Play(HapticCue::Failure); }

}  // namespace pg
