/*
 * Sets the volume of the AudioSource on its own object: once on enable, then on each settings
 * change until disable or destruction drops the subscription.
 */
#include "game/save/audio_source_volume_setter.h"

#include "engine/audio/audio_source.h"
#include "game/effects/sound_controller.h"
#include "game/save/settings_controller.h"

namespace pg {

void AudioSourceVolumeSetter::OnEnable() {
  audioSource_ = GetComponent<AudioSource>();
  SettingsController* settings = SettingsController::Instance();
  if (!audioSource_ || !settings) return;
  Apply(settings->GetSfxSettingValue());
  changed_ = ScopedSubscription(settings->sfxSettingValueChanged, [this](float value) { Apply(value); });
}

void AudioSourceVolumeSetter::OnDisable() { changed_.Reset(); }

void AudioSourceVolumeSetter::OnDestroy() { changed_.Reset(); }

void AudioSourceVolumeSetter::Apply(float setting) {
  if (!audioSource_) return;
  // Asked anew at each call: a setting of 0.5 gives the source 1 while the sound controller is
  // initialized, else 0.5.
  const bool listenerCarriesSetting = SoundController::IsInitialized();
  audioSource_->SetVolume(listenerCarriesSetting ? 1.0f : setting);
}

}  // namespace pg
