// The sound player on the silent backend: its library, cooldowns, pool, volumes,
// the settings' volume and the music cross-fade, over a small folder of clips.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/effects/sfx_setting.h"
#include "game/effects/sound_controller.h"
#include "common/scene_fixture.h"
#include "common/temp_folder.h"

namespace pg::test {
namespace {

using Category = SoundController::SoundCategory;

// A mono 16-bit clip of `seconds` of quiet noise: the silent backend only needs its length.
void WriteClip(const std::filesystem::path& file, float seconds) {
  // The frame count is the length times 8000, cut to a whole number: 2.0 s gives 16000 frames, 0.1
  // s gives 800. Every size in the header below is derived from it, so the header and the samples
  // have to change together.
  const int rate = 8000;
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  const auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus two bytes a frame. A 2 s clip has 32000 data bytes and a RIFF
  // size of 32036.
  out.write("RIFF", 4), put32(36 + frames * 2), out.write("WAVEfmt ", 8);
  // In order: chunk length 16, PCM, one channel, frames a second, bytes a second, bytes a frame,
  // bits a sample. The byte rate is the rate times 2 because one 16-bit channel makes a 2-byte
  // frame.
  put32(16), put16(1), put16(1), put32(rate), put32(rate * 2), put16(2), put16(16);
  out.write("data", 4), put32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i) put16(static_cast<uint16_t>(i % 7));
}

// Both a component, so the controller can hold it through a Ref<Component>, and the setting it
// reads. It starts at 0.4, unlike the listener's initial 1, so a test can tell whether the setting
// was applied.
class FakeSettings final : public ComponentOf<FakeSettings>, public SfxSetting {
 public:
  float GetSfxSettingValue() const override { return value; }
  Event<float>& sfxSettingChanged() override { return changed; }
  void Change(float v) {
    // The value is stored before the event is raised, so a listener that reads the getter instead
    // of the argument sees the same number.
    value = v;
    changed.Raise(v);
  }
  float value = 0.4f;
  Event<float> changed;
};

// Init is left to each test because some look at the state before it or need their own set-up
// first. The constructor can already write into the folder, as members are built before its body
// runs.
class SoundControllerTest : public SceneFixture {
 protected:
  SoundControllerTest() {
    const std::filesystem::path audio = folder.path() / "audio";
    std::filesystem::create_directories(audio);
    WriteClip(audio / "sfx_long.wav", 2.0f);
    WriteClip(audio / "sfx_short.wav", 0.1f);
    WriteClip(audio / "sfx_cantMerge.wav", 0.5f);
    WriteClip(audio / "ui_click.wav", 0.5f);
    WriteClip(audio / "music_menu.wav", 3.0f);
    WriteClip(audio / "music_battle.wav", 3.0f);
    settings = &scene.CreateObject("Settings").AddComponent<FakeSettings>();
    sounds = &scene.CreateObject("SoundController").AddComponent<SoundController>();
    // Has to be set before Init, which fills the library from the clips written under this root.
    sounds->assetsRoot = folder.path();
    sounds->settings = Ref<Component>(settings);
  }
  void Init() { sounds->Init(); }
  int Playing(const std::string& name) const {
    int n = 0;
    for (const std::string& playing : sounds->PlayingSounds()) n += playing == name;
    return n;
  }
  // Returns the first match in pool order, or null when no source plays that clip. Sources without
  // a clip are skipped before the name is read.
  AudioSource* SourcePlaying(const std::string& name) const {
    for (AudioSource* s : sounds->audioSourcePool())
      if (s->isPlaying() && s->clip && s->clip->name() == name) return s;
    return nullptr;
  }
  float Listener() { return engine.services().Get<AudioSystem>().listenerVolume(); }
  void RunSeconds(float seconds) {
    // The small slack absorbs rounding in the summed steps. Without it, sixty steps of 0.01 could
    // end just under 0.6 and run one frame too many.
    for (float t = 0; t + 1e-4f < seconds; t += 0.01f) engine.Frame(0.01f);
  }

  pg::testing::TempFolder folder;
  FakeSettings* settings = nullptr;
  SoundController* sounds = nullptr;
};

TEST_F(SoundControllerTest, TheCategoryComesFromTheLowerCasedPrefix) {
  // The underscore is part of the prefix: a bare "sfx" falls into Other. Ambient has two
  // spellings, and unknown prefixes also end in Other.
  const std::pair<const char*, Category> cases[] = {
      {"ui_click", Category::UI},          {"UI_Click", Category::UI},         {"sfx_cantMerge", Category::SFX},
      {"SFX_land", Category::SFX},         {"music_battle", Category::Music},  {"ambient_wind", Category::Ambient},
      {"amb_rain", Category::Ambient},     {"sfx", Category::Other},           {"voice_hello", Category::Other},
  };
  for (auto [name, category] : cases) EXPECT_EQ(SoundController::CategoryOf(name), category) << name;
}

TEST_F(SoundControllerTest, TheLibraryIsKeyedByTheExactNameAndAnUnknownNameOnlyWarns) {
  Init();
  ASSERT_EQ(sounds->soundLibrary().size(), 6u);
  EXPECT_EQ(sounds->soundLibrary().at("sfx_cantMerge").category, Category::SFX);
  EXPECT_EQ(sounds->soundLibrary().at("music_menu").category, Category::Music);
  // The pool already holds ten sources before the first sound is played.
  EXPECT_EQ(sounds->audioSourcePool().size(), 10u);

  // The first name differs from a real clip only by its lower-case m. Categories ignore case, but
  // library lookups don't.
  for (const char* unknown : {"sfx_cantmerge", "sfx_nothing"}) {
    // A new capture for each name, so the warning for the first can't satisfy the check for the
    // second.
    ScopedLogCapture log;
    sounds->PlaySound(unknown);
    EXPECT_TRUE(log.sink().Contains(std::string("[SoundController] Missing sound: ") + unknown)) << unknown;
    EXPECT_TRUE(sounds->PlayingSounds().empty());
  }
  sounds->PlaySound("sfx_cantMerge");
  EXPECT_EQ(Playing("sfx_cantMerge"), 1);
}

// One pair of plays of the same sound. A cooldown of -1 asks for the controller's default, while 0
// turns it off.
struct CooldownCase {
  const char* what;
  float gap;  // real seconds between the two plays
  float timeScale;
  float cooldown;
  bool loop;
  int plays;
};

class SoundCooldownTest : public SoundControllerTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(SoundCooldownTest, TheCooldownBelongsToTheNameAndCountsGameTime) {
  const CooldownCase& c = GetParam();
  Init();
  engine.time().SetTimeScale(c.timeScale);
  engine.Frame(0.01f);
  const auto play = [&] {
    if (c.loop)
      sounds->PlaySoundLooping("sfx_long", std::nullopt, 1, -1);
    else
      sounds->PlaySound("sfx_long", 1, c.cooldown, -1);
  };
  play();
  // With no gap, no frame runs, so both plays fall on the same game time.
  if (c.gap > 0) engine.Frame(c.gap);
  play();
  // The clip lasts 2 s, longer than the widest gap, so the first play is still running here and
  // the count equals the plays that were accepted.
  EXPECT_EQ(Playing("sfx_long"), c.plays) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundCooldownTest,
                         ::testing::Values(CooldownCase{"default cooldown, too soon", 0.04f, 1, -1, false, 1},
                                           CooldownCase{"default cooldown, after it", 0.06f, 1, -1, false, 2},
                                           CooldownCase{"no cooldown", 0.0f, 1, 0, false, 2},
                                           CooldownCase{"a long cooldown", 0.3f, 1, 0.5f, false, 1},
                                           CooldownCase{"slowed game time", 0.08f, 0.5f, -1, false, 1},
                                           CooldownCase{"looping ignores it", 0.0f, 1, -1, true, 2}));

TEST_F(SoundControllerTest, ThePoolGrowsToItsCapThenRefusesButTheCooldownStillStarts) {
  Init();
  // A cooldown of 0 lets all twenty start in one frame. The first ten fill the initial pool and
  // the rest make it grow.
  for (int i = 0; i < 20; ++i) sounds->PlaySound("sfx_long", 1, 0, -1);
  EXPECT_EQ(sounds->audioSourcePool().size(), 20u);
  EXPECT_EQ(Playing("sfx_long"), 20);

  // Moves the clock on while the 2 s clips keep every source busy, so the time stamped by the
  // refused play is the current one.
  engine.Frame(0.2f);
  ScopedLogCapture log;
  sounds->PlaySound("sfx_short");
  EXPECT_TRUE(log.sink().Contains("SoundController: All audio sources are busy and max pool size reached."));
  EXPECT_EQ(sounds->audioSourcePool().size(), 20u);
  EXPECT_EQ(Playing("sfx_short"), 0);
  EXPECT_FLOAT_EQ(sounds->soundLibrary().at("sfx_short").lastPlayedTime, GameTime().time());

  // A source is free once its sound has ended: the first free one is taken again.
  sounds->StopSound("sfx_long");
  engine.Frame(0.06f);  // past the cooldown the refused play started
  sounds->PlaySound("sfx_short");
  EXPECT_EQ(sounds->PlayingSounds(), std::vector<std::string>{"sfx_short"});
  // The search for a free source begins at the front of the pool, so with all twenty free the
  // first is chosen.
  EXPECT_EQ(sounds->audioSourcePool().front()->clip->name(), "sfx_short");
}

TEST_F(SoundControllerTest, PitchAndVolumeAreTheCallersOrTheCategorys) {
  Init();
  sounds->SetCategoryVolume(Category::UI, 0.3f);
  // Category volumes are clamped to 0..1: 1.5 is kept as 1 and -2 as 0.
  sounds->SetCategoryVolume(Category::Music, 1.5f);
  sounds->SetCategoryVolume(Category::Ambient, -2);
  EXPECT_FLOAT_EQ(sounds->GetCategoryVolume(Category::Music), 1.0f);
  EXPECT_FLOAT_EQ(sounds->GetCategoryVolume(Category::Ambient), 0.0f);
  struct Case {
    const char* name;
    float pitch;
    float volume;
    float expectedVolume;
  };
  // A negative volume selects the category's, so 0 remains a real choice: the sound occupies a
  // source but is silent.
  const Case cases[] = {
      {"sfx_long", 1.4f, 0.5f, 0.5f},  // the caller's
      {"ui_click", 1.0f, -1, 0.3f},    // the category's
      {"sfx_cantMerge", 0.8f, -1, 1},  // an untouched category's
      {"sfx_short", 1.0f, 0, 0},       // plays, silently
  };
  for (const Case& c : cases) {
    sounds->PlaySound(c.name, c.pitch, 0, c.volume);
    AudioSource* source = SourcePlaying(c.name);
    ASSERT_TRUE(source) << c.name;
    EXPECT_FLOAT_EQ(source->pitch(), c.pitch) << c.name;
    EXPECT_FLOAT_EQ(source->volume(), c.expectedVolume) << c.name;
    EXPECT_FALSE(source->loop()) << c.name;
  }
}

TEST_F(SoundControllerTest, TheListenerFollowsTheSoundEffectsSetting) {
  EXPECT_FLOAT_EQ(Listener(), 1.0f);
  Init();
  // Init applies the current setting at once, without waiting for a change event.
  EXPECT_FLOAT_EQ(Listener(), 0.4f);
  settings->Change(0.7f);
  EXPECT_FLOAT_EQ(Listener(), 0.7f);
  scene.Destroy(sounds->gameObject());
  // Lets the destruction take effect before the setting changes again.
  RunFrames();
  settings->Change(0.2f);  // the destroyed player no longer listens
  EXPECT_FLOAT_EQ(Listener(), 0.7f);
}

TEST_F(SoundControllerTest, MusicCrossFadesFromTheTrackBefore) {
  Init();
  // The last argument is the volume the fade ends at, not the one it starts from.
  sounds->PlaySoundLooping("music_menu", std::nullopt, 1, 0.1f);
  AudioSource* menu = sounds->currentMusicSource();
  ASSERT_TRUE(menu);
  EXPECT_FLOAT_EQ(menu->volume(), 0.0f);  // fades in
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(menu->volume(), 0.1f);

  sounds->PlaySoundLooping("music_battle", std::nullopt, 1, 0.2f);
  AudioSource* battle = sounds->currentMusicSource();
  ASSERT_NE(battle, menu);
  // Stops partway through the fade, when both tracks must sound at once, each strictly between
  // silence and its full volume. The further 0.35 s below brings the total to 0.6 s, by which time
  // the fade is over.
  RunSeconds(0.25f);
  EXPECT_GT(menu->volume(), 0.0f);
  EXPECT_LT(menu->volume(), 0.1f);
  EXPECT_GT(battle->volume(), 0.0f);
  EXPECT_LT(battle->volume(), 0.2f);
  RunSeconds(0.35f);
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_FALSE(menu->loop());
  EXPECT_FLOAT_EQ(menu->volume(), 0.2f);  // left at the volume of the music that replaced it
  EXPECT_TRUE(battle->isPlaying());
  EXPECT_TRUE(battle->loop());
  EXPECT_FLOAT_EQ(battle->volume(), 0.2f);

  // The same track again starts on another source and fades from the old one.
  sounds->PlaySoundLooping("music_battle", std::nullopt, 1, 0.2f);
  EXPECT_NE(sounds->currentMusicSource(), battle);
  RunSeconds(0.6f);
  // Both sources hold the same clip during the fade, so a count of one proves that the old source
  // was stopped.
  EXPECT_EQ(Playing("music_battle"), 1);
}

TEST_F(SoundControllerTest, StoppingAMusicNameStopsTheCurrentMusicWhateverItPlays) {
  Init();
  sounds->PlaySoundLooping("music_menu", std::nullopt, 1, 0.1f);
  sounds->PlaySound("sfx_long", 1, 0, -1);
  // The name asked for isn't the one playing. Music is stopped through the current music source,
  // and the effect goes on.
  sounds->StopSound("music_battle");
  EXPECT_EQ(sounds->currentMusicSource(), nullptr);
  EXPECT_EQ(sounds->PlayingSounds(), std::vector<std::string>{"sfx_long"});

  sounds->PlaySound("ui_click");
  sounds->StopCategory(Category::SFX);
  EXPECT_EQ(sounds->PlayingSounds(), std::vector<std::string>{"ui_click"});
  sounds->StopSound("sfx_long");  // not playing: nothing happens
  EXPECT_EQ(sounds->PlayingSounds(), std::vector<std::string>{"ui_click"});
}

TEST_F(SoundControllerTest, AStoppedSourceKeepsNoFadeForItsNextSound) {
  Init();
  struct Case {
    const char* what;
    void (*stop)(SoundController&);
  };
  const Case cases[] = {
      {"stopped by name", [](SoundController& s) { s.StopSound("music_menu"); }},
      {"stopped by category", [](SoundController& s) { s.StopCategory(Category::Music); }},
  };
  for (const Case& c : cases) {
    // Looping plays ignore the cooldown, so the second case can start the same track again
    // straight away.
    sounds->PlaySoundLooping("music_menu", std::nullopt, 1, 0.1f);  // fading in on the first source
    AudioSource* first = sounds->audioSourcePool().front();
    ASSERT_EQ(sounds->currentMusicSource(), first);
    RunSeconds(0.1f);
    c.stop(*sounds);
    sounds->PlaySound("sfx_long", 1, 0, 0.8f);  // takes the same source
    ASSERT_TRUE(first->isPlaying()) << c.what;
    // Longer than a whole fade. Had the music's fade stayed on the source, it would have pulled
    // the volume away from 0.8 by now, while the 2 s clip is still playing.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(first->volume(), 0.8f) << c.what;
    // Frees the first source, which the next case expects its music to take.
    sounds->StopSound("sfx_long");
  }
}

// Runs on the real assets folder with an engine of its own and no settings assigned.
TEST(ShippedSoundsTest, EveryNameTheGamePlaysHasItsClip) {
  Engine engine;
  Scene& scene = engine.CreateScene("sounds");
  auto& sounds = scene.CreateObject("SoundController").AddComponent<SoundController>();
  sounds.assetsRoot = PG_ASSETS_DIR;
  sounds.Init();
  const char* names[] = {
      "music_battle", "music_building", "music_menu", "sfx_bomb", "sfx_boomerang", "sfx_cantMerge",
      "sfx_checkpoint", "sfx_checkpointFinal", "sfx_chestFall", "sfx_chestOpen", "sfx_chestUpgrade", "sfx_coin",
      "sfx_dagger", "sfx_death", "sfx_defeat", "sfx_explosion", "sfx_fight", "sfx_impactHeavy", "sfx_jump",
      "sfx_kick", "sfx_land", "sfx_laser", "sfx_merge", "sfx_onHit", "sfx_place", "sfx_pop", "sfx_rocket",
      "sfx_shoot", "sfx_stormSpitter", "sfx_victory", "sfx_waveCleared", "ui_buy", "ui_click", "ui_clickError",
      "ui_unlock", "ui_vibrationError", "ui_vibrationLight", "ui_vibrationMedium", "ui_vibrationSuccess",
  };
  for (const char* name : names) EXPECT_TRUE(sounds.soundLibrary().count(name)) << name;
  // The names are distinct, so equal sizes together with the loop above mean the two sets match. A
  // clip added to the folder has to be added to this list too.
  EXPECT_EQ(sounds.soundLibrary().size(), std::size(names));
}

}  // namespace
}  // namespace pg::test
