// The settings sheet's switches on the whole game scene survive a restart: the
// next start shows them as left, and the sound player is silent from the start.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/platform/haptics.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/save/settings_controller.h"
#include "game/screens/settings_panel.h"
#include "game/ui/panel_controller.h"
#include "sim/battle_fixture.h"

namespace pg {
namespace {

class SettingsRestartTest : public test::SimBattleFixture {
 protected:
  // Quits as the game does (the quit counts as a pause, which writes the pending
  // saves) and starts it again on the same folder.
  void Restart() {
    engine->NotifyPause(true);
    battle.reset();
    engine.reset();
    SimBattleFixture::SetUp();
  }
  static SettingsPanel& Sheet() { return *PanelController::GetPanel<SettingsPanel>(); }
  float ListenerVolume() const { return engine->services().Get<AudioSystem>().listenerVolume(); }

  RecordingHaptics haptics;
  ScopedHapticsBackend scopedHaptics{haptics};
};

TEST_F(SettingsRestartTest, SoundOffAndHapticsOnAreShownAndAppliedAfterARestart) {
  ASSERT_EQ(ListenerVolume(), 1) << "first start: full volume";
  ASSERT_FALSE(SettingsController::Instance()->GetHapticSettingValue());
  Sheet().ToggleSfxValue();
  Sheet().ToggleHapticValue();
  EXPECT_EQ(ListenerVolume(), 0);

  Restart();
  const SettingsController& settings = *SettingsController::Instance();
  EXPECT_EQ(settings.GetSfxSettingValue(), 0);
  EXPECT_TRUE(settings.GetHapticSettingValue());
  EXPECT_TRUE(Haptics::enabled());
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_EQ(Sheet().sfxSlider->value(), 0);
  EXPECT_EQ(Sheet().sfxIcon->sprite, Sheet().sfxOffSprite);
  EXPECT_EQ(Sheet().hapticSlider->value(), 1);
  EXPECT_EQ(Sheet().hapticIcon->sprite, Sheet().hapticOnSprite);
}

}  // namespace
}  // namespace pg
