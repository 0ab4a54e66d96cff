/*
 * Keeps two sliders, their icons and the stored settings in step. A toggle only moves its slider;
 * the slider's change event then runs the handler that updates the settings controller and the
 * icon, so a drag and a tap take the same path. Opening raises an input block and slides the body
 * in, and closing slides it out and lowers the block.
 */
#include "game/screens/settings_panel.h"

#include "engine/platform/url_opener.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/core/tov_log.h"
#include "game/save/settings_controller.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/panel_controller.h"

#ifndef PG_PRIVACY_URL
#error "PG_PRIVACY_URL is set by the build"
#endif

namespace pg {

std::string_view SettingsPanel::PrivacyUrl() { return PG_PRIVACY_URL; }

void SettingsPanel::Init() {
  Panel::Init();
  const SettingsController* settings = SettingsController::Instance();
  // Without a settings controller the sheet shows full sound and no haptics.
  const float sfx = settings ? settings->GetSfxSettingValue() : 1.0f;
  const bool haptics = settings && settings->GetHapticSettingValue();
  if (UiSlider* slider = sfxSlider.TryGet()) slider->SetValueWithoutNotify(sfx);
  // Reads back the value the slider really holds; the setting itself decides only when no slider
  // is wired.
  ShowSfxIcon(sfxSlider ? sfxSlider->value() > 0 : sfx > 0);
  if (UiSlider* slider = hapticSlider.TryGet()) slider->SetValueWithoutNotify(haptics ? 1.0f : 0.0f);
  ShowHapticIcon(haptics);
  // Subscribed after the values are set, so setting them up changes nothing.
  if (UiSlider* slider = sfxSlider.TryGet())
    sfxChanged_ =
        ScopedSubscription(slider->onValueChanged, [this](float v) { OnSfxSettingValueChanged(v); });
  if (UiSlider* slider = hapticSlider.TryGet())
    hapticChanged_ =
        ScopedSubscription(slider->onValueChanged, [this](float v) { OnHapticSettingValueChanged(v); });
}

void SettingsPanel::OnDestroy() {
  // Both handlers capture this panel, so they must be disconnected before it goes away.
  sfxChanged_.Reset();
  hapticChanged_.Reset();
}

void SettingsPanel::Open(float animTime, bool /*animateFade*/) {
  BlockPlayerInput(true);
  Panel::Open(animTime, true);
  if (RectTransform* body = holder.TryGet()) {
    // The slide of an earlier open or close may still be running and would fight the new one over
    // Y.
    tween::Kill(*body);
    SlideAnchored(*body, SlideAxis::Y, kHolderInY, 0.5f, Ease::OutBack);
  }
}

void SettingsPanel::Close(float animTime, bool /*animateFade*/) {
  Panel::Close(animTime, true);
  if (RectTransform* body = holder.TryGet()) {
    tween::Kill(*body);
    SlideAnchored(*body, SlideAxis::Y, kHolderOutY, 0.2f, Ease::InOutBack);
  }
  BlockPlayerInput(false);
}

// Only a block this sheet raised is lowered: the close at start-up frees nothing.
void SettingsPanel::BlockPlayerInput(bool block) {
  // Keeps raises and lowers paired: two opens in a row send true once, and the next close sends
  // false once.
  if (blockingInput_ == block) return;
  blockingInput_ = block;
  if (toggleBlockPlayerInput) toggleBlockPlayerInput(block);
}

void SettingsPanel::ToggleSfxValue() {
  const SettingsController* settings = SettingsController::Instance();
  UiSlider* slider = sfxSlider.TryGet();
  if (!slider) return;
  // The stored value decides, and the slider's own only when there is no controller. Any volume
  // above zero counts as on, so 0.3 goes to 0 and the next toggle goes to 1, not back to 0.3.
  const float current = settings ? settings->GetSfxSettingValue() : slider->value();
  slider->SetValue(current > 0 ? 0.0f : 1.0f);
}

void SettingsPanel::ToggleHapticValue() {
  const SettingsController* settings = SettingsController::Instance();
  UiSlider* slider = hapticSlider.TryGet();
  if (!slider) return;
  const bool on = settings ? settings->GetHapticSettingValue() : slider->value() > 0;
  // Unlike the silent setter used in Init, this one notifies, and the subscribed handler does the
  // storing and the icon.
  slider->SetValue(on ? 0.0f : 1.0f);
}

void SettingsPanel::OnSfxSettingValueChanged(float newValue) {
  if (SettingsController* settings = SettingsController::Instance()) settings->UpdateSfxSetting(newValue);
  ShowSfxIcon(newValue > 0);
}

void SettingsPanel::OnHapticSettingValueChanged(float newValue) {
  SettingsController* settings = SettingsController::Instance();
  if (settings) settings->UpdateHapticSetting(newValue);
  // Asks the controller again instead of using newValue, so the icon shows the setting as it now
  // stands. With no controller it shows off, wherever the slider is.
  ShowHapticIcon(settings && settings->GetHapticSettingValue());
}

void SettingsPanel::OpenPrivacy() {
  if (!platform::OpenUrl(PrivacyUrl()))
    TovLog::LogError("Cannot open the privacy policy at " + std::string(PrivacyUrl()), this);
}

void SettingsPanel::ForceClose() {
  // Closing goes through the controller, so without one the sheet stays open.
  if (PanelController* panels = PanelController::Instance()) panels->CloseSinglePanel(*this, 0.2f);
}

void SettingsPanel::ShowSfxIcon(bool on) {
  if (UiImage* icon = sfxIcon.TryGet()) icon->sprite = on ? sfxOnSprite : sfxOffSprite;
}

void SettingsPanel::ShowHapticIcon(bool on) {
  if (UiImage* icon = hapticIcon.TryGet()) icon->sprite = on ? hapticOnSprite : hapticOffSprite;
}

}  // namespace pg
