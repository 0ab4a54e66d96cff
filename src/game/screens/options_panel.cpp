/*
 * Slides two side buttons in and out along X through one shared helper and hands their presses on,
 * one to the panel controller and the other to a callback supplied from outside. Opening and
 * closing the strip moves the settings button with it, while the reset button moves only through
 * ToggleResetButton.
 */
#include "game/screens/options_panel.h"

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tov_log.h"
#include "game/screens/settings_panel.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

void OptionsPanel::Init() { Panel::Init(); }

void OptionsPanel::Open(float /*animTime*/, bool /*animateFade*/) {
  Panel::Open(0, false);
  ToggleSettingsButton(true);
}

void OptionsPanel::Close(float /*animTime*/, bool /*animateFade*/) {
  ToggleSettingsButton(false);
  Panel::Close(0.5f, false);
}

void OptionsPanel::ToggleSettingsButton(bool toggle) { SlideButton(settingsBtn.TryGet(), toggle); }

void OptionsPanel::ToggleResetButton(bool toggle) {
  // Recorded before the button is looked up, so the flag holds the last request even when no
  // button is wired.
  resetButtonShown_ = toggle;
  SlideButton(resetBtn.TryGet(), toggle);
}

void OptionsPanel::SlideButton(FeedbackButton* button, bool in) {
  if (!button) return;
  // Flips before the slide starts, so a button on its way out is already refusing presses while
  // still in view.
  button->SetInteractable(in);
  RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  // Ends a slide still running, so that two tweens never write the same position when the button
  // is toggled quickly.
  tween::Kill(*rect);
  SlideAnchored(*rect, SlideAxis::X, in ? kButtonInX : kButtonOutX, kSlideSeconds,
                in ? Ease::OutBack : Ease::InBack);
}

void OptionsPanel::OpenSettingsPanel() {
  if (PanelController* panels = PanelController::Instance()) panels->OpenSinglePanel<SettingsPanel>();
}

void OptionsPanel::OpenResetBoardPanel() {
  if (openResetBoardPanel)
    openResetBoardPanel();
  else
    TovLog::LogWarning("No board-reset confirmation is wired to the reset button", this);
}

}  // namespace pg
