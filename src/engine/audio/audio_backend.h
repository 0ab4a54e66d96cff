#pragma once
// AudioBackend: what the audio system needs from a sound output. Buffers hold
// decoded clips, voices play them; both are small ids the backend hands out
// (0 is never one). The OpenAL backend plays through the sound device; the silent
// backend plays nothing but keeps the same state and clock, so a run without a
// sound card behaves like one with.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace pg {

struct DecodedClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // "OpenAL Soft (<device>)" or "silent".
  virtual std::string name() const = 0;
  // The silent backend: buffers need only the clips' lengths, not their samples.
  virtual bool silent() const { return false; }

  virtual uint32_t CreateBuffer(const DecodedClip& clip) = 0;  // 0 when it cannot
  virtual void DestroyBuffer(uint32_t buffer) = 0;

  virtual uint32_t CreateVoice() = 0;  // 0 when it cannot
  virtual void DestroyVoice(uint32_t voice) = 0;
  virtual void SetVolume(uint32_t voice, float volume) = 0;
  virtual void SetPitch(uint32_t voice, float pitch) = 0;
  virtual void SetLooping(uint32_t voice, bool looping) = 0;
  // Spatial: at `position` in the world; else beside the listener (plain stereo).
  virtual void SetPosition(uint32_t voice, Vec3 position, bool spatial) = 0;
  // Starts `buffer` from its beginning on the voice.
  virtual void Play(uint32_t voice, uint32_t buffer) = 0;
  virtual void Stop(uint32_t voice) = 0;
  virtual bool IsPlaying(uint32_t voice) const = 0;

  virtual void SetListenerVolume(float volume) = 0;

  // Seconds of real time since the last call; a device keeps its own clock.
  virtual void Advance(float) {}
};

std::unique_ptr<AudioBackend> MakeSilentBackend();
// The default sound device through OpenAL Soft, or null with the reason in *why.
std::unique_ptr<AudioBackend> OpenOpenAlBackend(std::string* why);

}  // namespace pg
