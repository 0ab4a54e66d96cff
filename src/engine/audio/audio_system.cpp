/*
 * Holds the present backend and shares it with every clip it loads and every source that asks for
 * it. Those references pin the backend, so the device has to be opened before the first LoadClip.
 * A clip's own reference keeps the backend alive until the clip has destroyed its buffer.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_decoder.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace pg {

AudioClip::AudioClip(std::string name, float length, uint32_t buffer, std::shared_ptr<AudioBackend> backend)
    : name_(std::move(name)), length_(length), buffer_(buffer), backend_(std::move(backend)) {}

AudioClip::~AudioClip() { backend_->DestroyBuffer(buffer_); }

AudioSystem::AudioSystem(const Time& time) : time_(time), backend_(MakeSilentBackend()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
  std::string why;
  std::unique_ptr<AudioBackend> device = OpenOpenAlBackend(&why);
  if (!device) {
    UseSilentBackend(why);
    return;
  }
  const std::string name = device->name();
  if (UseBackend(std::move(device)))
    log::Info("Audio: playing through " + name);
  else
    log::Warning("Audio: sounds were loaded before the device opened; playing silently");
}

void AudioSystem::UseSilentBackend(std::string_view reason) {
  // When already silent only the reason is logged; a refused swap returns without logging.
  if (!silent() && !UseBackend(MakeSilentBackend())) return;
  log::Info("Audio: silent (" + std::string(reason) + ")");
}

bool AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  // A count of 1 is the system's own reference. Buffer ids belong to the backend that made them,
  // so a swap while clips exist would play old ids on the new one.
  if (backend_.use_count() > 1) return false;  // a clip or a source holds the present one
  backend_ = std::move(backend);
  // The new backend has not heard of a volume set earlier.
  backend_->SetListenerVolume(listenerVolume_);
  return true;
}

std::string AudioSystem::backendName() const { return backend_->name(); }

bool AudioSystem::silent() const { return backend_->silent(); }

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file, std::string* error) {
  DecodedClip decoded;
  // The silent backend needs only the length, which the header gives: 88200 frames at 44100 Hz
  // make 2 seconds.
  if (!DecodeClip(file, !backend_->silent(), &decoded, error)) return nullptr;
  const uint32_t buffer = backend_->CreateBuffer(decoded);
  if (!buffer) {
    if (error) *error = file.string() + ": the sound output cannot keep this clip";
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), decoded.length(), buffer, backend_);
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::max(volume, 0.0f);
  backend_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::OnFrameEnd() { backend_->Advance(time_.unscaledDeltaTime()); }

}  // namespace pg
