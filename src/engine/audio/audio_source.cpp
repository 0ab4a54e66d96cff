/*
 * A source drives one backend voice, made on the first successful Play and kept until OnDestroy.
 * The setters store their value first and pass it on only when a voice exists; EnsureVoice hands
 * the stored values to a new voice, so settings made before the first Play are not lost.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/object/transform.h"
#include "engine/service/current_services.h"

namespace pg {

AudioSource::Voice::~Voice() {
  if (id) backend->DestroyVoice(id);
}

AudioSource::Voice* AudioSource::EnsureVoice() {
  if (voice_) return voice_.get();
  AudioSystem* audio = FindService<AudioSystem>();
  if (!audio) return nullptr;
  auto voice = std::make_unique<Voice>();
  voice->backend = audio->backend();
  voice->id = voice->backend->CreateVoice();
  if (!voice->id) return nullptr;
  voice->backend->SetVolume(voice->id, volume_);
  voice->backend->SetPitch(voice->id, pitch_);
  voice->backend->SetLooping(voice->id, loop_);
  // Kept only once it has a valid id, so after a failure the next Play tries again.
  voice_ = std::move(voice);
  return voice_.get();
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) voice_->backend->SetVolume(voice_->id, volume);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (voice_) voice_->backend->SetPitch(voice_->id, pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) voice_->backend->SetLooping(voice_->id, loop);
}

void AudioSource::Play() {
  Voice* voice = EnsureVoice();
  if (!voice) return;
  if (!clip) {
    Stop();
    return;
  }
  // Read once per Play: moving the object or calling SetSpatial changes nothing until the next
  // start.
  voice->backend->SetPosition(voice->id, transform().position(), spatial_);
  voice->backend->Play(voice->id, clip->buffer());
  // Assigned after the voice has switched buffers, because this may free the previous clip and its
  // buffer.
  playing_ = clip;
}

void AudioSource::Stop() {
  if (voice_) voice_->backend->Stop(voice_->id);
  playing_.reset();
}

bool AudioSource::isPlaying() const { return voice_ && voice_->backend->IsPlaying(voice_->id); }

void AudioSource::OnDestroy() {
  voice_.reset();
  playing_.reset();
}

}  // namespace pg
