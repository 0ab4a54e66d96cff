/*
 * Keeps two settings in memory as the source for every save. Start-up loads the values before it
 * subscribes to the forced-save event, so a forced save writes loaded values and not the defaults.
 */
#include "game/save/settings_controller.h"

#include "engine/math/approx.h"
#include "engine/math/vec.h"
#include "engine/platform/haptics.h"
#include "game/effects/vibrations.h"
#include "game/save/saved_data_controller.h"

namespace pg {

void SettingsController::OnInitialized() {
  SavedDataController* saves = SavedDataController::Instance();
  if (!saves) {
    TovLog::LogError("SavedDataController is missing; settings keep their defaults and are not saved", this);
    // Haptics still has to match the field, which holds its default of false here.
    Haptics::SetEnabled(hapticSettingValue_);
    return;
  }
  Event<>* forceSave = nullptr;
  SavedDataController::Settings settings = saves->LoadSettings(forceSave);
  sfxSettingValue_ = settings.sfxSettingValue;
  hapticSettingValue_ = settings.hapticSettingValue;
  Haptics::SetEnabled(hapticSettingValue_);
  forceSave_ = ScopedSubscription(*forceSave, [this] { SaveSettings(); });
}

void SettingsController::OnDestroy() {
  // The callback captures this, so it must not outlive the controller.
  forceSave_.Reset();
}

void SettingsController::UpdateSfxSetting(float newValue) {
  sfxSettingValue_ = newValue;
  sfxSettingValueChanged.Raise(newValue);
  SaveSettings();
}

void SettingsController::UpdateHapticSetting(float newValue) {
  // 0.5 gives off; 1.7 clamps to 1 and gives on.
  const bool on = math::Approximately(math::Clamp01(newValue), 1.0f);
  hapticSettingValue_ = on;
  hapticSettingValueChanged.Raise(on);
  Haptics::SetEnabled(on);
  // Must follow SetEnabled(on), or the cue would come while haptics are still off.
  if (on) Vibrations::VibrateMedium();
  SaveSettings();
}

void SettingsController::SaveSettings() {
  if (SavedDataController* saves = SavedDataController::Instance())
    saves->SaveSettings(sfxSettingValue_, hapticSettingValue_);
}

}  // namespace pg
