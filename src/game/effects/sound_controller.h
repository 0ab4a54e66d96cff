#pragma once
// SoundController: every sound of the game, played by name. At set-up it loads
// each clip of the "Audio" folder into a library keyed by the clip's name, sorts it
// into a category by the name's prefix and makes a pool of sources. Callers fire
// and forget: a name, and maybe a pitch, a per-name cooldown and a volume. Looping
// music cross-fades from the music before it. The listener volume follows the
// player's sound-effects setting, so that one setting scales every sound.
//
// Argument conventions: a negative cooldown means sameSoundCooldown, 0 none; a
// volume of (approximately) -1 means the category's volume.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "game/core/mono_singleton.h"

namespace pg {

class AudioClip;
class AudioSource;
class SfxSetting;

class SoundController final : public MonoSingleton<SoundController> {
 public:
  enum class SoundCategory { UI = 0, SFX = 1, Music = 2, Ambient = 3, Other = 4 };

  struct SoundInfo {
    std::shared_ptr<AudioClip> clip;
    SoundCategory category = SoundCategory::Other;
    float lastPlayedTime = -999;  // game time the name last passed the cooldown test
  };

  // A play as a caller asked for it (kept only while recordRequests is on).
  struct Played {
    std::string name;
    float pitch;
    float cooldown;
    float volume;
  };

  // Scene values.
  std::filesystem::path assetsRoot;  // the clips are in its "Audio" folder; empty: no library
  Ref<Component> settings;           // the SfxSetting the listener follows; none: volume 1
  int initialPoolSize = 10;
  int maxPoolSize = 20;
  float musicFadeDuration = 0.5f;
  float sameSoundCooldown = 0.05f;
  bool recordRequests = false;  // tests: keep every play asked for in played()

  void PlaySound(const std::string& soundConstant, std::optional<Vec3> position, float pitch, float cooldown,
                 float volume);
  void PlaySound(const std::string& soundConstant, float pitch, float cooldown, float volume) {
    PlaySound(soundConstant, std::nullopt, pitch, cooldown, volume);
  }
  void PlaySound(const std::string& soundConstant) { PlaySound(soundConstant, 1, -1, -1); }
  void PlaySoundLooping(const std::string& soundConstant, std::optional<Vec3> position, float pitch, float volume);

  // Stops every source playing that name; a music name stops the current music too.
  void StopSound(const std::string& soundConstant);
  void StopCategory(SoundCategory category);
  void SetCategoryVolume(SoundCategory category, float volume);  // clamped to 0..1
  float GetCategoryVolume(SoundCategory category) const;

  // Applies the settings volume and follows its changes (set-up only).
  void LoadAndUpdateValuesFromSettingsController();
  // The global listener volume.
  void UpdateVolume(float newVolume);

  // "ui_" UI, "sfx_" SFX, "music_" Music, "ambient_" or "amb_" Ambient, else
  // Other; the prefix is compared in lower case.
  static SoundCategory CategoryOf(std::string_view name);

  const std::map<std::string, SoundInfo>& soundLibrary() const { return soundLibrary_; }
  const std::vector<AudioSource*>& audioSourcePool() const { return audioSourcePool_; }
  AudioSource* currentMusicSource() const { return currentMusicSource_; }
  // The clips sounding now, by name, in pool order.
  std::vector<std::string> PlayingSounds() const;
  const std::vector<Played>& played() const { return played_; }

 protected:
  void OnInitialized() override;
  void OnDestroy() override;

 private:
  void PlaySoundInternal(const std::string& name, std::optional<Vec3> position, bool loop, float pitch,
                         float cooldown, float volume);
  void LoadLibrary();
  AudioSource& AddSource();
  AudioSource* TakeFreeSource();
  void CrossFadeMusic(AudioSource& next);
  static void StopSource(AudioSource& source);

  Transient<std::map<std::string, SoundInfo>> soundLibrary_;
  std::map<SoundCategory, float> categoryVolumes_ = {{SoundCategory::UI, 1},
                                                     {SoundCategory::SFX, 1},
                                                     {SoundCategory::Music, 1},
                                                     {SoundCategory::Ambient, 1},
                                                     {SoundCategory::Other, 1}};
  Transient<std::vector<AudioSource*>> audioSourcePool_;  // components of this object
  Transient<AudioSource*> currentMusicSource_;
  Transient<std::vector<Played>> played_;
  ScopedSubscription volumeChanged_;
};

}  // namespace pg
