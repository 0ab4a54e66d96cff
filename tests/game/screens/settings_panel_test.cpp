// The settings sheet as the game builds it: the switches show the stored
// settings, taps and slides change them through the settings controller, the
// sheet blocks board input while open, and the privacy button hands the build's
// address to the system opener.
#include "game/screens/settings_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/find_by_name.h"
#include "engine/platform/haptics.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/ui/feedback_button.h"
#include "menu_screens_fixture.h"

namespace pg {
namespace {

// Runs the sheet against the real settings controller, while haptic cues go to a recorder. A test
// that needs stored values writes them before Start, so that the controllers find them when they
// initialise; taps on the sheet come after OpenSheet has let it slide in. The checks then compare
// three places that must agree: the slider, its icon and the value the settings controller holds.
class SettingsPanelTest : public test::MenuScreensFixture {
 protected:
  SettingsPanel& Sheet() { return Screen<SettingsPanel>(); }
  // The switch's button sits on the same object as its slider, so a tap on the slider's middle
  // presses the button.
  FeedbackButton& Switch(const Ref<UiSlider>& slider) { return *slider->GetComponent<FeedbackButton>(); }
  FeedbackButton& Named(const char* name) {
    return *test::ComponentByName<FeedbackButton>(Sheet().gameObject(), name);
  }
  void OpenSheet() {
    panels.OpenSinglePanel<SettingsPanel>();
    RunSeconds(0.6f);
  }

  RecordingHaptics haptics;
  // Declared after haptics because it is built from it: members are created in declaration order
  // and destroyed in reverse, so the recorder outlives the backend that refers to it.
  ScopedHapticsBackend scopedHaptics{haptics};
};

// One stored pair, sfx and haptics, followed by what the sheet must show for it. Sound keeps its
// level, so 0.3 puts the slider at 0.3 with the "on" icon, whereas haptics is a bool and shows as
// 0 or 1.
struct StoredCase {
  const char* name;
  float sfx;
  bool haptics;
  float sfxSlider;
  const char* sfxIcon;
  float hapticSlider;
  const char* hapticIcon;
};

class SettingsShownTest : public SettingsPanelTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsShownTest, TheSwitchesShowTheStoredSettingsAndStartUpChangesNothing) {
  const StoredCase& c = GetParam();
  StoreSettings(c.sfx, c.haptics);
  Start();
  EXPECT_FLOAT_EQ(Sheet().sfxSlider->value(), c.sfxSlider);
  EXPECT_EQ(Sheet().sfxIcon->sprite, c.sfxIcon);
  EXPECT_FLOAT_EQ(Sheet().hapticSlider->value(), c.hapticSlider);
  EXPECT_EQ(Sheet().hapticIcon->sprite, c.hapticIcon);
  // Setting a slider's value could fire its change handler and write back to the settings; the
  // stored level must come through start-up untouched, and no cue may play.
  EXPECT_EQ(settings.GetSfxSettingValue(), c.sfx) << "showing a value does not store it";
  EXPECT_TRUE(haptics.played.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsShownTest,
                         ::testing::Values(StoredCase{"QuietSoundIsOn", 0.3f, true, 0.3f, "ui_icon_sound_on",
                                                      1, "ui_icon_haptic_on"},
                                           StoredCase{"Silent", 0, false, 0, "ui_icon_sound_off", 0,
                                                      "ui_icon_haptic_off"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, TappingTheSoundSwitchTurnsItOffThenFullOn) {
  StoreSettings(0.3f, false);
  Start();
  OpenSheet();
  Tap(Switch(Sheet().sfxSlider));
  EXPECT_EQ(settings.GetSfxSettingValue(), 0);
  EXPECT_EQ(Sheet().sfxSlider->value(), 0);
  EXPECT_EQ(Sheet().sfxIcon->sprite, "ui_icon_sound_off");
  // The level goes from 0.3 to 0 and then to 1: switching on again gives full volume and does not
  // bring back the earlier 0.3.
  Tap(Switch(Sheet().sfxSlider));
  EXPECT_EQ(settings.GetSfxSettingValue(), 1);
  EXPECT_EQ(Sheet().sfxIcon->sprite, "ui_icon_sound_on");
}

TEST_F(SettingsPanelTest, OnlyAHapticsSliderAtOneCountsAsOnAndSwitchingOnBuzzesOnce) {
  StoreSettings(1, true);
  Start();
  OpenSheet();
  // A value between the ends, such as 0.6, turns haptics off in the settings, in the Haptics
  // switch and on the icon, without a cue.
  Sheet().hapticSlider->SetValue(0.6f);
  EXPECT_FALSE(settings.GetHapticSettingValue());
  EXPECT_FALSE(Haptics::enabled());
  EXPECT_EQ(Sheet().hapticIcon->sprite, "ui_icon_haptic_off");
  EXPECT_TRUE(haptics.played.empty());

  Tap(Switch(Sheet().hapticSlider));
  EXPECT_TRUE(settings.GetHapticSettingValue());
  EXPECT_EQ(Sheet().hapticSlider->value(), 1);
  EXPECT_EQ(Sheet().hapticIcon->sprite, "ui_icon_haptic_on");
  // Counts the Medium cues alone, since the press adds a cue of its own to the same record.
  EXPECT_EQ(std::count(haptics.played.begin(), haptics.played.end(), HapticCue::Medium), 1)
      << "besides the button's own press cue";
}

TEST_F(SettingsPanelTest, TheOpenSheetBlocksBoardInputUntilItsCloseControlIsTapped) {
  std::vector<bool> blocks;
  Start();
  Sheet().toggleBlockPlayerInput = [&](bool block) { blocks.push_back(block); };
  EXPECT_TRUE(blocks.empty()) << "the close at start-up frees nothing it did not block";
  OpenSheet();
  // The list keeps each call in order, so a repeated block or release would show up as an extra
  // entry, not just a wrong last state.
  EXPECT_EQ(blocks, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(Sheet().holder->anchoredPosition().y, SettingsPanel::kHolderInY);
  Tap(Named("CloseButton"));
  EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
  // The sheet counts as closed and has released the input right after the tap; its object is
  // checked as inactive 0.3 s later, when the holder is back at its outer position.
  EXPECT_FALSE(Sheet().IsOpen());
  RunSeconds(0.3f);
  EXPECT_FALSE(Sheet().gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Sheet().holder->anchoredPosition().y, SettingsPanel::kHolderOutY);
}

TEST_F(SettingsPanelTest, ThePrivacyButtonHandsOnlyTheBuildsAddressToTheSystemOpener) {
  std::vector<std::vector<std::string>> launches;
  // Receives the argument list in place of a real process start, so no browser opens during the
  // test, and returns true to report a successful launch.
  platform::ScopedProcessLauncher launcher([&](const std::vector<std::string>& argv) {
    launches.push_back(argv);
    return true;
  });
  Start();
  OpenSheet();
  Tap(Named("PrivacyButton"));
  ASSERT_EQ(launches.size(), 1u);
  // Comparing the whole list proves that the opener gets the address as a single argument with
  // nothing added.
  EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", std::string(SettingsPanel::PrivacyUrl())}));
  EXPECT_TRUE(SettingsPanel::PrivacyUrl().starts_with("https://"));
}

}  // namespace
}  // namespace pg
