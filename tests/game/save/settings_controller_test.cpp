/*
 * Drives the settings controller on the save fixture and checks a change in three places: the
 * value read back, the event raised, and the section that reaches storage. Start brings up saves
 * and then settings, and from then on the recorders collect each announced value. Storage lags
 * behind the value, so tests let game time pass, or pause the engine, before they look at what was
 * written.
 */
#include "game/save/settings_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/haptics.h"
#include "save_fixture.h"

namespace pg {
namespace {

class SettingsTest : public testing::SaveFixture {
 protected:
  // A test that needs stored settings must call Store before this. The recorders subscribe after
  // both Init calls, so the two vectors list only later changes.
  void Start() {
    saves.Init();
    settings.Init();
    settings.sfxSettingValueChanged.Subscribe([this](float v) { volumes.push_back(v); });
    settings.hapticSettingValueChanged.Subscribe([this](bool on) { switches.push_back(on); });
  }
  int MediumCues() const {
    return static_cast<int>(std::count(haptics.played.begin(), haptics.played.end(), HapticCue::Medium));
  }

  // Must be declared before scopedHaptics, which refers to it; members are destroyed in reverse,
  // so the recorder outlives the backend scope.
  RecordingHaptics haptics;
  ScopedHapticsBackend scopedHaptics{haptics};
  SettingsController& settings = controllers.AddComponent<SettingsController>();
  std::vector<float> volumes;
  std::vector<bool> switches;
};

TEST_F(SettingsTest, FirstStartIsFullVolumeWithHapticsSwitchedOff) {
  // Switched on beforehand, so that finding it off shows that Init applied the default.
  Haptics::SetEnabled(true);
  Start();
  EXPECT_EQ(settings.GetSfxSettingValue(), 1.0f);
  EXPECT_FALSE(settings.GetHapticSettingValue());
  EXPECT_FALSE(Haptics::enabled());
  EXPECT_TRUE(volumes.empty());
  EXPECT_TRUE(switches.empty());
}

TEST_F(SettingsTest, SavedSettingsAreAppliedAtStartWithoutEvents) {
  Store("Settings", SavedDataController::Settings{0.25f, true});
  Start();
  EXPECT_EQ(settings.GetSfxSettingValue(), 0.25f);
  EXPECT_TRUE(settings.GetHapticSettingValue());
  EXPECT_TRUE(Haptics::enabled());
  EXPECT_TRUE(haptics.played.empty());
}

struct HapticCase {
  const char* name;
  float slider;
  bool on;
};

class HapticSettingTest : public SettingsTest, public ::testing::WithParamInterface<HapticCase> {};

TEST_P(HapticSettingTest, SwitchesOnOnlyNearOneAndBuzzesWhenOn) {
  const HapticCase& c = GetParam();
  Start();
  settings.UpdateHapticSetting(c.slider);
  EXPECT_EQ(settings.GetHapticSettingValue(), c.on);
  EXPECT_EQ(Haptics::enabled(), c.on);
  // Exactly one event per update, even when the slider leaves haptics off as they already were.
  EXPECT_EQ(switches, std::vector<bool>{c.on});
  EXPECT_EQ(MediumCues(), c.on ? 1 : 0);
  EXPECT_EQ(haptics.played.size(), c.on ? 1u : 0u);
  Seconds(5.1f);
  EXPECT_EQ(Stored<SavedDataController::Settings>("Settings").hapticSettingValue, c.on);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HapticSettingTest,
    ::testing::Values(HapticCase{"One", 1.0f, true}, HapticCase{"JustBelowOne", 1.0f - 5e-7f, true},
                      HapticCase{"ClampedFromTwo", 2.0f, true}, HapticCase{"Half", 0.5f, false},
                      HapticCase{"FarBelowOne", 0.999f, false}, HapticCase{"Zero", 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TurningHapticsOffPlaysNoCue) {
  Start();
  settings.UpdateHapticSetting(1);
  settings.UpdateHapticSetting(0);
  EXPECT_EQ(MediumCues(), 1);
  EXPECT_FALSE(Haptics::enabled());
}

TEST_F(SettingsTest, ASliderDragWritesOnceAndAVolumeAboveOneIsKeptButNotSaved) {
  Start();
  // 21 updates 0.2 s apart take 4.2 s, and nothing has been written by then.
  for (int i = 0; i <= 20; ++i) {
    settings.UpdateSfxSetting(i / 20.0f);
    Seconds(0.2f);
  }
  EXPECT_EQ(Writes("Settings"), 0);
  Seconds(5.1f);
  EXPECT_EQ(Writes("Settings"), 1);
  EXPECT_EQ(Stored<SavedDataController::Settings>("Settings").sfxSettingValue, 1.0f);

  // Stored and announced as given, but a later start could not read it back.
  settings.UpdateSfxSetting(1.5f);
  EXPECT_EQ(settings.GetSfxSettingValue(), 1.5f);
  EXPECT_EQ(volumes.back(), 1.5f);
  // 21 from the drag and one for 1.5.
  EXPECT_EQ(volumes.size(), 22u);
  Seconds(5.1f);
  EXPECT_EQ(Writes("Settings"), 1);
  EXPECT_TRUE(LogHas(LogChannel::Error, "Could not write the Settings save section"));
  EXPECT_EQ(Stored<SavedDataController::Settings>("Settings").sfxSettingValue, 1.0f);
}

TEST_F(SettingsTest, PauseWritesTheSettingsAtOnce) {
  Start();
  settings.UpdateSfxSetting(0.4f);
  // Too short for the delayed write, so the one counted below comes from the pause.
  Seconds(1);
  engine.NotifyPause(true);
  EXPECT_EQ(Writes("Settings"), 1);
  EXPECT_EQ(Stored<SavedDataController::Settings>("Settings"), (SavedDataController::Settings{0.4f, false}));
}

}  // namespace
}  // namespace pg
