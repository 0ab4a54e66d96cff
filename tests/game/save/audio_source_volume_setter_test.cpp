// The sound-effects setting reaching what sounds: the sound player's listener,
// and a scene source through its volume setter, applied once, not squared.
#include "game/save/audio_source_volume_setter.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/effects/sound_controller.h"
#include "game/save/settings_controller.h"
#include "save_fixture.h"

namespace pg {
namespace {

// What is heard is the source's volume times the listener's, so the setting has to act on just one
// of the two; the cases cover a scene with a sound player and one without.
class SfxVolumeTest : public testing::SaveFixture {
 protected:
  // Saves come up ahead of settings, the order the game's start-up also keeps. Without a sound
  // player the listener is left at 1.
  void Start(bool withSoundPlayer) {
    saves.Init();
    settings.Init();
    if (withSoundPlayer) {
      auto& sounds = scene.CreateObject("SoundController").AddComponent<SoundController>();
      sounds.settings = Ref<Component>(&settings);
      sounds.Init();
    }
  }
  float Listener() { return engine.services().Get<AudioSystem>().listenerVolume(); }
  AudioSource& SourceWithSetter() {
    GameObject& object = scene.CreateObject("Ambience");
    AudioSource& source = object.AddComponent<AudioSource>();
    object.AddComponent<AudioSourceVolumeSetter>();
    return source;
  }

  SettingsController& settings = controllers.AddComponent<SettingsController>();
};

TEST_F(SfxVolumeTest, WithTheSoundPlayerTheListenerCarriesTheSettingAndTheSourceStaysFull) {
  Start(true);
  AudioSource& source = SourceWithSetter();
  settings.UpdateSfxSetting(0.5f);
  EXPECT_FLOAT_EQ(Listener(), 0.5f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);  // sounds at 0.5, not 0.25
}

TEST_F(SfxVolumeTest, WithoutTheSoundPlayerTheSourceTakesTheSettingWhileEnabled) {
  Start(false);
  AudioSource& source = SourceWithSetter();
  // The default setting is 1, so a later 0.5 on the source can only come from the update.
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  settings.UpdateSfxSetting(0.5f);
  EXPECT_FLOAT_EQ(Listener(), 1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
  source.GetComponent<AudioSourceVolumeSetter>()->SetEnabled(false);
  // This change comes while the setter is disabled, so the source keeps 0.5; enabling it again
  // must fetch 0.2 without another settings update.
  settings.UpdateSfxSetting(0.2f);
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
  source.GetComponent<AudioSourceVolumeSetter>()->SetEnabled(true);
  EXPECT_FLOAT_EQ(source.volume(), 0.2f);
}

}  // namespace
}  // namespace pg
