#pragma once
// SettingsPanel: the modal settings sheet. Two switches (sliders whose ends are
// 0 and 1, each with an on/off icon) change the sound-effects volume and haptics
// through the settings controller, which stores and saves them; the sheet keeps
// no state of its own. A button opens the privacy-policy page, whose address is
// compiled into the build. While the sheet is open, dragging on the board is
// blocked.
#include <functional>
#include <string>
#include <string_view>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "game/ui/panel.h"

namespace pg {

class RectTransform;
class UiImage;
class UiSlider;

class SettingsPanel final : public ComponentOf<SettingsPanel, Panel> {
 public:
  static constexpr float kHolderInY = 0;
  static constexpr float kHolderOutY = -300;

  // Scene values.
  Ref<RectTransform> holder;  // the sheet's body, slid in and out
  Ref<UiSlider> sfxSlider;
  Ref<UiImage> sfxIcon;
  std::string sfxOnSprite = "ui_icon_sound_on";
  std::string sfxOffSprite = "ui_icon_sound_off";
  Ref<UiSlider> hapticSlider;
  Ref<UiImage> hapticIcon;
  std::string hapticOnSprite = "ui_icon_haptic_on";
  std::string hapticOffSprite = "ui_icon_haptic_off";
  // The game controller's block-player-input switch; the scene fills it.
  std::function<void(bool)> toggleBlockPlayerInput;

  // The privacy-policy page this build opens.
  static std::string_view PrivacyUrl();

  // Shows the stored settings, then follows the switches.
  void Init() override;
  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  // Bound to the switches: off when on, on when off.
  void ToggleSfxValue();
  void ToggleHapticValue();
  // Bound to the privacy button.
  void OpenPrivacy();
  // Bound to the sheet's close control.
  void ForceClose();

  void OnSfxSettingValueChanged(float newValue);
  void OnHapticSettingValueChanged(float newValue);

 protected:
  void OnDestroy() override;

 private:
  void BlockPlayerInput(bool block);
  void ShowSfxIcon(bool on);
  void ShowHapticIcon(bool on);

  Transient<ScopedSubscription> sfxChanged_;
  Transient<ScopedSubscription> hapticChanged_;
  Transient<bool> blockingInput_;
};

}  // namespace pg
