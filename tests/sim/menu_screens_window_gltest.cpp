// The menu's settings sheet and new-content reveal in a real window on the whole
// game scene, driven only by mouse events posted to the window. With
// PG_SCREENSHOT_DIR set it writes settings.png and new-content.png there.
#include <gtest/gtest.h>

#include <memory>

#include "common/find_by_name.h"
#include "common/window_play_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/haptics.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/flow/game_controller.h"
#include "game/save/saved_data_controller.h"
#include "game/save/settings_controller.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/settings_panel.h"
#include "game/screens/unlock_panel_card_ui_item.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

class MenuScreensWindowGl : public test::WindowPlayFixture {
 protected:
  void SetUp() override {
    test::WindowPlayFixture::SetUp();
    if (HasFatalFailure()) return;
    RenderSeconds(0.6f);  // the start-up fades and the options strip's slide end
  }
  // A click, then a few frames for what it sets off to show.
  void ClickAndShow(const Component& target) {
    Click(target);
    RenderSeconds(0.1f);
  }
  static FeedbackButton& SwitchOf(const Ref<UiSlider>& slider) {
    return *slider->GetComponent<FeedbackButton>();
  }
  float ListenerVolume() const { return engine->services().Get<AudioSystem>().listenerVolume(); }

  RecordingHaptics haptics;
  ScopedHapticsBackend scopedHaptics{haptics};
};

TEST_F(MenuScreensWindowGl, TheSettingsSheetSwitchesSoundAndHapticsOffAndSavesThem) {
  OptionsPanel& options = *PanelController::GetPanel<OptionsPanel>();
  SettingsPanel& sheet = *PanelController::GetPanel<SettingsPanel>();
  const SettingsController& settings = *SettingsController::Instance();
  const SavedDataController& saves = *SavedDataController::Instance();
  ASSERT_EQ(ListenerVolume(), 1);

  ClickAndShow(*options.settingsBtn);
  RenderSeconds(0.6f);
  ASSERT_TRUE(sheet.IsOpen());
  EXPECT_TRUE(battle->game().IsPlayerInputBlocked()) << "no dragging on the board under the sheet";
  SaveScreenshot("settings.png");

  ClickAndShow(SwitchOf(sheet.sfxSlider));
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_EQ(settings.GetSfxSettingValue(), 0);
  EXPECT_EQ(sheet.sfxIcon->sprite, sheet.sfxOffSprite);
  EXPECT_TRUE(saves.HasPendingSave(SavedDataController::kSettingsSaveKey));

  ClickAndShow(SwitchOf(sheet.hapticSlider));
  EXPECT_TRUE(settings.GetHapticSettingValue());
  ClickAndShow(SwitchOf(sheet.hapticSlider));
  EXPECT_FALSE(settings.GetHapticSettingValue());
  EXPECT_FALSE(Haptics::enabled());
  EXPECT_EQ(sheet.hapticIcon->sprite, sheet.hapticOffSprite);

  ClickAndShow(*test::ComponentByName<FeedbackButton>(sheet.gameObject(), "CloseButton"));
  RenderSeconds(0.3f);
  EXPECT_FALSE(sheet.gameObject().activeSelf());
  EXPECT_FALSE(battle->game().IsPlayerInputBlocked());
  RenderSeconds(5);  // the settings' save delay
  EXPECT_FALSE(saves.HasPendingSave(SavedDataController::kSettingsSaveKey)) << "written";
}

TEST_F(MenuScreensWindowGl, TheUnlockedCardIsRevealedOverTheMenuAndCollectedByAClick) {
  battle->ChooseLevel(1);
  battle->game().debugOperationsEnabled = true;
  battle->game().AutoWinPressed();  // on to level 2, which unlocks the sizzle beam
  battle->game().ReturnToMainMenu();
  RenderSeconds(1);
  NewContentUnlockedPanel& reveal = *PanelController::GetPanel<NewContentUnlockedPanel>();
  ASSERT_TRUE(reveal.IsOpen());
  EXPECT_EQ(reveal.unlockedCardUIItem->GetCardData()->id, "Sizzle Beam");
  SaveScreenshot("new-content.png");

  ClickAndShow(*reveal.collectButton);
  EXPECT_FALSE(reveal.IsOpen());
  RenderSeconds(0.3f);
  EXPECT_FALSE(reveal.gameObject().activeSelf());
}

}  // namespace
}  // namespace pg
