#pragma once
// OptionsPanel: the side strip of the menu, the setup and the battle with the
// settings button, in whenever the panel is open, and the board-reset button,
// slid in only during building setup. Buttons slide along X: 0 is in, 170 out.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;

class OptionsPanel final : public ComponentOf<OptionsPanel, Panel> {
 public:
  static constexpr float kButtonInX = 0;
  static constexpr float kButtonOutX = 170;
  static constexpr float kSlideSeconds = 0.5f;

  // Scene values: the settings button is bound to OpenSettingsPanel, the reset
  // button to OpenResetBoardPanel.
  Ref<FeedbackButton> settingsBtn;
  Ref<FeedbackButton> resetBtn;
  // Opens the setup screen's board-reset confirmation; the scene fills it.
  std::function<void()> openResetBoardPanel;

  void Init() override;
  // Shown at once, without a fade; the settings button slides in.
  void Open(float animTime, bool animateFade) override;
  // Hidden at once; the settings button's slide-out runs unseen.
  void Close(float animTime, bool animateFade) override;

  void ToggleSettingsButton(bool toggle);
  // The building-setup state slides it in when its view is ready and out on leaving.
  void ToggleResetButton(bool toggle);
  bool resetButtonShown() const { return resetButtonShown_; }

  void OpenSettingsPanel();
  void OpenResetBoardPanel();

 private:
  static void SlideButton(FeedbackButton* button, bool in);
  bool resetButtonShown_ = false;
};

}  // namespace pg
