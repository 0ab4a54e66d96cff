/*
 * Plays named clips through a pool of audio sources that all sit on this object. Start-up applies
 * the listener volume, fills a library keyed by clip name and creates the first sources. A play
 * request then passes the library lookup, the cooldown test and the search for a free source
 * before it is heard; looping music goes on to a cross-fade that tracks the current track in
 * currentMusicSource_. Fades are tweens targeted at their source, so code that reuses or stops a
 * source kills them first.
 */
#include "game/effects/sound_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/resource_folders.h"
#include "engine/math/approx.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/service/current_services.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/effects/sfx_setting.h"

namespace pg {

// Only the start of the name counts, in any letter case: "UI_Click" is UI, while "click_ui" is
// Other. The lambda takes an unsigned char because std::tolower is undefined for negative values
// other than EOF.
SoundController::SoundCategory SoundController::CategoryOf(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto starts = [&](std::string_view prefix) { return lower.starts_with(prefix); };
  if (starts("ui_")) return SoundCategory::UI;
  if (starts("sfx_")) return SoundCategory::SFX;
  if (starts("music_")) return SoundCategory::Music;
  if (starts("ambient_") || starts("amb_")) return SoundCategory::Ambient;
  return SoundCategory::Other;
}

void SoundController::OnInitialized() {
  LoadAndUpdateValuesFromSettingsController();
  LoadLibrary();
  for (int i = 0; i < initialPoolSize && static_cast<int>(audioSourcePool_.size()) < maxPoolSize; ++i) AddSource();
}

// The subscribed lambda captures this, so the subscription must not outlive the component.
void SoundController::OnDestroy() { volumeChanged_.Reset(); }

void SoundController::LoadAndUpdateValuesFromSettingsController() {
  auto* setting = dynamic_cast<SfxSetting*>(settings.TryGet());
  if (!setting) return;
  // The present value is applied by hand because the event only reports later changes. This sets
  // the listener's volume, which is separate from the category and source volumes.
  UpdateVolume(setting->GetSfxSettingValue());
  volumeChanged_ = ScopedSubscription(setting->sfxSettingChanged(), [this](float volume) { UpdateVolume(volume); });
}

void SoundController::UpdateVolume(float newVolume) {
  if (AudioSystem* audio = FindService<AudioSystem>()) audio->SetListenerVolume(newVolume);
}

void SoundController::LoadLibrary() {
  AudioSystem* audio = FindService<AudioSystem>();
  if (assetsRoot.empty() || !audio) return;
  const ResourceFolders folders(assetsRoot);
  for (const std::filesystem::path& file : folders.List("Audio", ".wav")) {
    std::string error;
    std::shared_ptr<AudioClip> clip = audio->LoadClip(file, &error);
    if (!clip) {
      TovLog::LogWarning("[SoundController] Cannot load " + error, this);
      continue;
    }
    // The name is copied out before the clip is moved into the entry. The starting time of -999
    // lets a first play through: at time 0 the elapsed time is 999, far above an ordinary
    // cooldown. A second clip of the same name replaces the first.
    const std::string name = clip->name();
    soundLibrary_[name] = SoundInfo{std::move(clip), CategoryOf(name), -999};
  }
}

AudioSource& SoundController::AddSource() {
  AudioSource& source = gameObject().AddComponent<AudioSource>();
  source.SetLoop(false);
  source.SetSpatial(false);
  audioSourcePool_.push_back(&source);
  return source;
}

// Prefers an idle source, and adds one only when all are busy and the pool is below maxPoolSize.
// Null means the request has to be dropped.
AudioSource* SoundController::TakeFreeSource() {
  for (AudioSource* source : audioSourcePool_)
    if (!source->isPlaying()) return source;
  if (static_cast<int>(audioSourcePool_.size()) < maxPoolSize) return &AddSource();
  return nullptr;
}

void SoundController::PlaySound(const std::string& soundConstant, std::optional<Vec3> position, float pitch,
                                float cooldown, float volume) {
  // Recorded before any check, so the list holds requests, including those refused later for a
  // missing clip, a cooldown or a full pool.
  if (recordRequests) played_.push_back({soundConstant, pitch, cooldown, volume});
  PlaySoundInternal(soundConstant, position, false, pitch, cooldown, volume);
}

void SoundController::PlaySoundLooping(const std::string& soundConstant, std::optional<Vec3> position, float pitch,
                                       float volume) {
  if (recordRequests) played_.push_back({soundConstant, pitch, 0, volume});
  PlaySoundInternal(soundConstant, position, true, pitch, 0, volume);
}

void SoundController::PlaySoundInternal(const std::string& name, std::optional<Vec3> position, bool loop,
                                        float pitch, float cooldown, float volume) {
  auto entry = soundLibrary_.find(name);
  if (entry == soundLibrary_.end()) {
    TovLog::LogWarning("[SoundController] Missing sound: " + name, this);
    return;
  }
  SoundInfo& info = entry->second;
  // A negative cooldown selects the shared default, zero switches the test off, and loops skip it.
  // With a cooldown of 0.1, a sound last played at 5.00 is refused at 5.05.
  if (cooldown < 0) cooldown = sameSoundCooldown;
  const float now = GameTime().time();
  if (cooldown > 0 && !loop && now - info.lastPlayedTime < cooldown) return;
  info.lastPlayedTime = now;  // a play refused for want of a source still starts the cooldown

  AudioSource* source = TakeFreeSource();
  if (!source) {
    TovLog::LogWarning("SoundController: All audio sources are busy and max pool size reached.", this);
    return;
  }
  tween::Kill(*source);  // a fade left from its last sound must not touch this one
  // A volume of -1 selects the category's volume. It has to be set before the cross-fade below,
  // which reads it back as the level to fade up to.
  source->SetVolume(math::Approximately(volume, -1) ? GetCategoryVolume(info.category) : volume);
  if (position) {
    // The sources share this object's transform, so a sound is placed by moving the whole object;
    // a play without a position puts it back at its local origin.
    transform().SetPosition(*position);
    source->SetSpatial(true);
  } else {
    transform().SetLocalPosition({0, 0, 0});
    source->SetSpatial(false);
  }
  source->SetPitch(pitch);
  source->clip = info.clip;
  source->SetLoop(loop);
  source->Play();
  // Music played once skips the cross-fade: it starts at its set volume and does not become the
  // current music source.
  if (info.category == SoundCategory::Music && loop) CrossFadeMusic(*source);
}

void SoundController::CrossFadeMusic(AudioSource& next) {
  // Read before the volume is zeroed further down. For a track set to 0.6, the new source climbs
  // from 0 to 0.6 while the previous one falls to 0 over the same musicFadeDuration.
  const float target = next.volume();
  AudioSource* previous = currentMusicSource_;
  if (previous && previous != &next && previous->isPlaying()) {
    // The previous track may still be fading in, and that tween would work against the fade-out.
    tween::Kill(*previous);
    tween::To<float>([previous] { return previous->volume(); }, [previous](float v) { previous->SetVolume(v); }, 0.0f,
                     musicFadeDuration)
        .SetEase(Ease::OutQuad)
        .SetTarget(*previous)
        .OnComplete([previous, target] {
          // Until this stop the old source counts as playing, so TakeFreeSource passes over it
          // during the fade. Clearing the loop flag returns it to the pool in the state AddSource
          // gave it.
          previous->Stop();
          previous->SetVolume(target);
          previous->SetLoop(false);
        });
  }
  tween::Kill(next);
  next.SetVolume(0);
  tween::To<float>([&next] { return next.volume(); }, [&next](float v) { next.SetVolume(v); }, target,
                   musicFadeDuration)
      .SetEase(Ease::Linear)
      .SetTarget(next);
  currentMusicSource_ = &next;
}

void SoundController::StopSource(AudioSource& source) {
  tween::Kill(source);  // a stopped source keeps no fade for whatever plays on it next
  source.Stop();
  source.SetLoop(false);
}

void SoundController::StopSound(const std::string& soundConstant) {
  auto entry = soundLibrary_.find(soundConstant);
  if (entry != soundLibrary_.end() && entry->second.category == SoundCategory::Music && currentMusicSource_) {
    StopSource(*currentMusicSource_);
    // Once stopped, the source can be handed to another sound. If the pointer stayed, the next
    // cross-fade could take that sound for the old track and fade it out.
    currentMusicSource_ = nullptr;
  }
  // The walk does not end at the first match, because one clip can play on several sources at
  // once. It also reaches a track of this name that is still fading out.
  for (AudioSource* source : audioSourcePool_)
    if (source->isPlaying() && source->clip && source->clip->name() == soundConstant) StopSource(*source);
}

void SoundController::StopCategory(SoundCategory category) {
  if (category == SoundCategory::Music && currentMusicSource_) {
    StopSource(*currentMusicSource_);
    currentMusicSource_ = nullptr;
  }
  for (AudioSource* source : audioSourcePool_) {
    if (!source->isPlaying() || !source->clip) continue;
    // Sources do not store a category, so it is looked up again by clip name, the same key
    // LoadLibrary used.
    auto entry = soundLibrary_.find(source->clip->name());
    if (entry != soundLibrary_.end() && entry->second.category == category) StopSource(*source);
  }
}

// Takes effect from the next play that uses the category volume; sources already playing keep
// theirs. Values are held to 0 to 1, so 1.5 is stored as 1.
void SoundController::SetCategoryVolume(SoundCategory category, float volume) {
  categoryVolumes_[category] = std::clamp(volume, 0.0f, 1.0f);
}

float SoundController::GetCategoryVolume(SoundCategory category) const {
  auto it = categoryVolumes_.find(category);
  return it == categoryVolumes_.end() ? 1.0f : it->second;
}

// Gives one entry per busy source, in pool order, so a clip playing twice is listed twice.
std::vector<std::string> SoundController::PlayingSounds() const {
  std::vector<std::string> names;
  for (const AudioSource* source : audioSourcePool_)
    if (source->isPlaying() && source->clip) names.push_back(source->clip->name());
  return names;
}

}  // namespace pg
