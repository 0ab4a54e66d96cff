// The menu's settings sheet and new-content reveal in a real window on the whole
// game scene, driven only by mouse events posted to the window. With
// PG_SCREENSHOT_DIR set it writes settings.png and new-content.png there.
#include <gtest/gtest.h>

#include <memory>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/platform/haptics.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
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
#include "sim/scripted_battle.h"

namespace pg {
namespace {

class MenuScreensWindowGl : public test::GlFixture {
  testing::ScopedDataFolder dataFolder_;  // outlives the engine, which flushes into it

 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    GlFixture::SetUp();
    if (HasFatalFailure()) return;
    ui = std::make_unique<UiModule>(engine->services());
    ui->SetResources(&render->font(), &render->atlas());
    render->AddOverlay(*ui);
    mouse = std::make_unique<WindowPointerConnection>(*window, engine->pointer());
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent());
    Run(0.6f);  // the start-up fades and the options strip's slide end
  }
  void TearDown() override {
    mouse.reset();
    if (ui) render->RemoveOverlay(*ui);
    if (battle) engine->UnloadScene(battle->scene());  // the canvases leave the UI module first
    battle.reset();
    ui.reset();
    GlFixture::TearDown();
  }

  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) RenderFrame();
  }
  // A left click on the middle of a UI object, as the window reports it.
  void Click(const Component& target) {
    const RectTransform* rect = target.gameObject().GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    const Vec2 screen = rect->rootMatrix().Apply(rect->rect().center());
    const Vec2 at{screen.x, static_cast<float>(Screen::height()) - screen.y};
    window->PostMouseEvent(WindowPointerEvent::Kind::Down, at);
    RenderFrame();
    window->PostMouseEvent(WindowPointerEvent::Kind::Up, at);
    Run(0.1f);
  }
  static FeedbackButton& SwitchOf(const Ref<UiSlider>& slider) {
    return *slider->GetComponent<FeedbackButton>();
  }
  static FeedbackButton& Named(const Component& below, const char* name) {
    for (FeedbackButton* b : below.gameObject().GetComponentsInChildren<FeedbackButton>())
      if (b->gameObject().name() == name) return *b;
    ADD_FAILURE() << "no " << name;
    return *below.gameObject().GetComponentInChildren<FeedbackButton>();
  }
  float ListenerVolume() const { return engine->services().Get<AudioSystem>().listenerVolume(); }

  ScopedLogCapture quiet;
  RecordingHaptics haptics;
  ScopedHapticsBackend scopedHaptics{haptics};
  std::unique_ptr<UiModule> ui;
  std::unique_ptr<WindowPointerConnection> mouse;
  std::unique_ptr<ScriptedBattle> battle;
};

TEST_F(MenuScreensWindowGl, TheSettingsSheetSwitchesSoundAndHapticsOffAndSavesThem) {
  OptionsPanel& options = *PanelController::GetPanel<OptionsPanel>();
  SettingsPanel& sheet = *PanelController::GetPanel<SettingsPanel>();
  const SettingsController& settings = *SettingsController::Instance();
  const SavedDataController& saves = *SavedDataController::Instance();
  ASSERT_EQ(ListenerVolume(), 1);

  Click(*options.settingsBtn);
  Run(0.6f);
  ASSERT_TRUE(sheet.IsOpen());
  EXPECT_TRUE(battle->game().IsPlayerInputBlocked()) << "no dragging on the board under the sheet";
  SaveScreenshot("settings.png");

  Click(SwitchOf(sheet.sfxSlider));
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_EQ(settings.GetSfxSettingValue(), 0);
  EXPECT_EQ(sheet.sfxIcon->sprite, sheet.sfxOffSprite);
  EXPECT_TRUE(saves.HasPendingSave(SavedDataController::kSettingsSaveKey));

  Click(SwitchOf(sheet.hapticSlider));
  EXPECT_TRUE(settings.GetHapticSettingValue());
  Click(SwitchOf(sheet.hapticSlider));
  EXPECT_FALSE(settings.GetHapticSettingValue());
  EXPECT_FALSE(Haptics::enabled());
  EXPECT_EQ(sheet.hapticIcon->sprite, sheet.hapticOffSprite);

  Click(Named(sheet, "CloseButton"));
  Run(0.3f);
  EXPECT_FALSE(sheet.gameObject().activeSelf());
  EXPECT_FALSE(battle->game().IsPlayerInputBlocked());
  Run(5);  // the settings' save delay
  EXPECT_FALSE(saves.HasPendingSave(SavedDataController::kSettingsSaveKey)) << "written";
}

TEST_F(MenuScreensWindowGl, TheUnlockedCardIsRevealedOverTheMenuAndCollectedByAClick) {
  battle->ChooseLevel(1);
  battle->game().debugOperationsEnabled = true;
  battle->game().AutoWinPressed();  // on to level 2, which unlocks the sizzle beam
  battle->game().ReturnToMainMenu();
  Run(1);
  NewContentUnlockedPanel& reveal = *PanelController::GetPanel<NewContentUnlockedPanel>();
  ASSERT_TRUE(reveal.IsOpen());
  EXPECT_EQ(reveal.unlockedCardUIItem->GetCardData()->id, "Sizzle Beam");
  SaveScreenshot("new-content.png");

  Click(*reveal.collectButton);
  EXPECT_FALSE(reveal.IsOpen());
  Run(0.3f);
  EXPECT_FALSE(reveal.gameObject().activeSelf());
}

}  // namespace
}  // namespace pg
