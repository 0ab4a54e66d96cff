// The options strip as the game builds it: the settings button slides in while
// the panel is open, the reset button only while setup asks for it, and their
// taps open the settings sheet and the board-reset confirmation.
#include "game/screens/options_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/screens/settings_panel.h"
#include "game/ui/feedback_button.h"
#include "menu_screens_fixture.h"

namespace pg {
namespace {

// Opens and closes the options panel through the panel controller and reads each button's state
// from two things together, its x position and whether it takes taps. The tests wait slightly
// longer than the slide before they look, and tap a button once it has arrived.
class OptionsPanelTest : public test::MenuScreensFixture {
 protected:
  OptionsPanel& Options() { return Screen<OptionsPanel>(); }
  static float X(const Ref<FeedbackButton>& button) {
    return button->GetComponent<RectTransform>()->anchoredPosition().x;
  }
  // The position is compared exactly, so a button still sliding is neither In nor Out. That is why
  // the checks come 0.05 s after the slide's length.
  static bool In(const Ref<FeedbackButton>& button) {
    return X(button) == OptionsPanel::kButtonInX && button->interactable();
  }
  static bool Out(const Ref<FeedbackButton>& button) {
    return X(button) == OptionsPanel::kButtonOutX && !button->interactable();
  }
};

TEST_F(OptionsPanelTest, TheSettingsButtonSlidesInWithThePanelAndTheResetButtonOnlyWhenSetupAsks) {
  Start();
  panels.SetActivePanels({typeid(OptionsPanel)});
  EXPECT_TRUE(Options().gameObject().activeSelf()) << "shown at once";
  RunSeconds(OptionsPanel::kSlideSeconds + 0.05f);
  EXPECT_TRUE(In(Options().settingsBtn));
  EXPECT_TRUE(Out(Options().resetBtn));

  Options().ToggleResetButton(true);
  RunSeconds(OptionsPanel::kSlideSeconds + 0.05f);
  EXPECT_TRUE(In(Options().resetBtn));
  Options().ToggleResetButton(false);
  RunSeconds(OptionsPanel::kSlideSeconds + 0.05f);
  EXPECT_TRUE(Out(Options().resetBtn)) << "out again while the panel stays open";
  EXPECT_TRUE(In(Options().settingsBtn));

  // No time runs between this call and the two checks, so hiding and the loss of input must both
  // happen within the call.
  panels.SetActivePanels({});
  EXPECT_FALSE(Options().gameObject().activeSelf()) << "hidden at once";
  EXPECT_FALSE(Options().settingsBtn->interactable());
}

TEST_F(OptionsPanelTest, TheButtonsOpenTheSettingsSheetAndTheResetConfirmation) {
  int resetOpens = 0;
  Start();
  // A counter stands in for opening the confirmation, so the test sees that the tap asked for it
  // once.
  Options().openResetBoardPanel = [&] { ++resetOpens; };
  panels.SetActivePanels({typeid(OptionsPanel)});
  // The reset button stays out and not interactable until it is asked for, so it has to slide in
  // before the tap below can count.
  Options().ToggleResetButton(true);
  RunSeconds(OptionsPanel::kSlideSeconds + 0.05f);

  Tap(*Options().resetBtn);
  EXPECT_EQ(resetOpens, 1);
  Tap(*Options().settingsBtn);
  EXPECT_TRUE(Screen<SettingsPanel>().IsOpen());
}

}  // namespace
}  // namespace pg
