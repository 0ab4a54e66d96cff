#include "game/save/settings_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/vec.h"
#include "engine/platform/haptics.h"
#include "game/effects/vibrations.h"
#include "game/save/saved_data_controller.h"

namespace pg {
namespace {

// Equal within a millionth of the larger magnitude, or eight smallest floats.
bool Approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
  return std::fabs(a - b) < tolerance;
}

}  // namespace

SettingsController::SettingsController(const SettingsController& other)
    : MonoSingleton<SettingsController>(other),
      sfxSettingValue_(other.sfxSettingValue_),
      hapticSettingValue_(other.hapticSettingValue_) {}

void SettingsController::OnInitialized() {
  SavedDataController* saves = SavedDataController::Instance();
  if (!saves) {
    TovLog::LogError("SavedDataController is missing; settings keep their defaults and are not saved", this);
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
  forceSave_.Reset();
  MonoSingleton<SettingsController>::OnDestroy();
}

void SettingsController::UpdateSfxSetting(float newValue) {
  sfxSettingValue_ = newValue;
  sfxSettingValueChanged.Raise(newValue);
  SaveSettings();
}

void SettingsController::UpdateHapticSetting(float newValue) {
  const bool on = Approximately(math::Clamp01(newValue), 1.0f);
  hapticSettingValue_ = on;
  hapticSettingValueChanged.Raise(on);
  Haptics::SetEnabled(on);
  if (on) Vibrations::VibrateMedium();
  SaveSettings();
}

void SettingsController::SaveSettings() {
  if (SavedDataController* saves = SavedDataController::Instance())
    saves->SaveSettings(sfxSettingValue_, hapticSettingValue_);
}

}  // namespace pg
