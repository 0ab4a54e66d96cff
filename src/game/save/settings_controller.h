#pragma once
// SettingsController: the player's sound-effects volume and haptics switch.
// Loaded from the Settings save section at start-up (no event then), changed only
// through the two Update operations, which announce the change and save
// (debounced, or at once while paused).
#include "engine/event/event.h"
#include "game/core/mono_singleton.h"
#include "game/effects/sfx_setting.h"

namespace pg {

class SettingsController final : public MonoSingleton<SettingsController>, public SfxSetting {
 public:

  Event<float> sfxSettingValueChanged;
  Event<bool> hapticSettingValueChanged;

  // Stored as given (no clamping), announced, saved.
  void UpdateSfxSetting(float newValue);
  // From a 0..1 slider: on exactly when the clamped value is approximately 1.
  // Switching on plays the medium cue.
  void UpdateHapticSetting(float newValue);
  float GetSfxSettingValue() const override { return sfxSettingValue_; }
  Event<float>& sfxSettingChanged() override { return sfxSettingValueChanged; }
  bool GetHapticSettingValue() const { return hapticSettingValue_; }

 protected:
  void OnInitialized() override;
  void OnDestroy() override;

 private:

  void SaveSettings();

  float sfxSettingValue_ = 1.0f;
  bool hapticSettingValue_ = false;
  ScopedSubscription forceSave_;
};

}  // namespace pg
