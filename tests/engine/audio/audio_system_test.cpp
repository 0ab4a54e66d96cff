// The audio layer on the silent backend (what tests and headless runs use) and on
// OpenAL Soft's null output: clips load, sources play, stop and are reused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/service/current_services.h"
#include "common/scene_fixture.h"

namespace pg::test {
namespace {

const std::filesystem::path kClips = std::filesystem::path(PG_ASSETS_DIR) / "audio";

// Gives the tests short ways to reach the audio system, load a clip from the assets and get a
// source.
class AudioSystemTest : public SceneFixture {
 protected:
  AudioSystem& audio() { return engine.services().Get<AudioSystem>(); }
  // A failed load is recorded with its error but does not stop the test, and null is returned.
  // Callers that go on to use the clip need their own ASSERT.
  std::shared_ptr<AudioClip> Load(const std::string& name) {
    std::string error;
    std::shared_ptr<AudioClip> clip = audio().LoadClip(kClips / (name + ".wav"), &error);
    EXPECT_TRUE(clip) << error;
    return clip;
  }
  // Makes a new object on each call, so a case does not inherit the pitch, loop flag or clip of
  // the one before.
  AudioSource& Source() { return scene.CreateObject("source").AddComponent<AudioSource>(); }
};

TEST_F(AudioSystemTest, AnEngineStartsSilentAndASilentClipLastsItsLengthOverItsPitch) {
  ASSERT_TRUE(audio().silent());
  std::shared_ptr<AudioClip> clip = Load("sfx_merge");  // about 0.64 s
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "sfx_merge");
  struct Case {
    float pitch;
    bool loop;
    float after;  // seconds of real time
    bool playing;
  };
  const float length = clip->length();
  // For a clip of 0.64 s, pitch 2 should end it at 0.32 s, so it is checked at 0.27 s and 0.37 s.
  // The margin of 0.05 s is wider than one frame of 0.01 s. The looping case is still playing
  // after three lengths.
  const Case cases[] = {
      {1, false, length - 0.05f, true}, {1, false, length + 0.05f, false},
      {2, false, length / 2 - 0.05f, true}, {2, false, length / 2 + 0.05f, false},
      {1, true, length * 3, true},
  };
  for (const Case& c : cases) {
    AudioSource& source = Source();
    source.clip = clip;
    source.SetPitch(c.pitch);
    source.SetLoop(c.loop);
    source.Play();
    // Playback must follow the time handed to Frame, as the loop does not wait for real time to
    // pass. The small slack keeps rounding in the summed t from adding an extra frame.
    for (float t = 0; t + 1e-4f < c.after; t += 0.01f) engine.Frame(0.01f);
    EXPECT_EQ(source.isPlaying(), c.playing) << "pitch " << c.pitch << " loop " << c.loop << " after " << c.after;
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
  }
}

TEST_F(AudioSystemTest, AFileThatIsNoSoundIsRefusedWithItsName) {
  std::string error;
  // A file that exists but holds no sound, as opposed to the missing file below. Both give a null
  // clip instead of throwing.
  EXPECT_FALSE(audio().LoadClip(std::filesystem::path(PG_ASSETS_DIR) / "CONTENT.md", &error));
  EXPECT_NE(error.find("CONTENT.md"), std::string::npos) << error;
  EXPECT_FALSE(audio().LoadClip(kClips / "no_such_clip.wav", &error));
}

TEST_F(AudioSystemTest, TheBackendCannotChangeUnderLoadedClips) {
  std::shared_ptr<AudioClip> clip = Load("ui_click");
  EXPECT_FALSE(audio().UseBackend(MakeSilentBackend()));
  // This is the last reference to the clip. Once it is gone the same request succeeds, so nothing
  // in the audio system may keep a loaded clip alive.
  clip.reset();
  EXPECT_TRUE(audio().UseBackend(MakeSilentBackend()));
}

TEST_F(AudioSystemTest, OpenAlPlaysStopsAndReusesASourceOnTheNullOutput) {
  // Has to be set before the backend opens, since OpenAL Soft reads it when it starts up. The
  // final 0 keeps a value already set in the environment.
  setenv("ALSOFT_DRIVERS", "null", 0);  // no sound card needed
  std::string why;
  std::unique_ptr<AudioBackend> device = OpenOpenAlBackend(&why);
  if (!device) GTEST_SKIP() << "OpenAL Soft cannot open even its null output here: " << why;
  // The switch comes before any clip is loaded, because a backend cannot be replaced while clips
  // are alive.
  ASSERT_TRUE(audio().UseBackend(std::move(device)));
  EXPECT_FALSE(audio().silent());
  EXPECT_NE(audio().backendName().find("OpenAL Soft"), std::string::npos) << audio().backendName();
  audio().SetListenerVolume(0.5f);

  std::shared_ptr<AudioClip> music = Load("music_menu");
  std::shared_ptr<AudioClip> click = Load("ui_click");
  ASSERT_TRUE(music && click);
  EXPECT_GT(music->length(), 5.0f);
  AudioSource& source = Source();
  source.clip = music;
  source.SetVolume(0.3f);
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // The same source now gets a different clip, with looping off and a new pitch, to show that
  // nothing from the music run stops it from playing again.
  source.clip = click;
  source.SetLoop(false);
  source.SetPitch(1.2f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace pg::test
