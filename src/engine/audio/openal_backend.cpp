// The OpenAL Soft backend: one device and context for the game's life, one AL
// source per voice and one AL buffer per clip.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_decoder.h"

namespace pg {
namespace {

constexpr float kMinPitch = 0.01f;  // AL refuses pitch 0

// Voice and buffer ids are the names AL hands out, with 0 returned for failure. AL calls act on
// the current context, so OpenOpenAlBackend makes the context current before it builds this
// object.
class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  // The order matters: a context must not be current when it is destroyed, and a device closes
  // only after its contexts are gone.
  ~OpenAlBackend() override {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::string name() const override {
    // The full device name ("No Output" for the null driver) where the driver tells it.
    const ALCchar* device = alcIsExtensionPresent(device_, "ALC_ENUMERATE_ALL_EXT")
                                ? alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER)
                                : alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return std::string("OpenAL Soft, device \"") + (device ? device : "unnamed") + "\"";
  }

  uint32_t CreateBuffer(const DecodedClip& clip) override {
    // AL keeps an error until it is read. Clearing an older one here stops it from being blamed on
    // this buffer.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // AL wants the size in bytes: 1000 stereo frames are 2000 samples, so 4000 bytes.
    alBufferData(buffer, format, clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)),
                 clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      // The buffer name exists by now even though it holds no data, so it is given back.
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    return buffer;
  }
  // AL refuses to delete a buffer that is still attached to a source, so voices have to let go of
  // it first through Stop, DestroyVoice or a Play of another buffer.
  void DestroyBuffer(uint32_t buffer) override {
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
  }

  uint32_t CreateVoice() override {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // With AL's default position at the origin, a new voice sounds at the listener until
    // SetPosition says otherwise.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
  }
  void DestroyVoice(uint32_t voice) override {
    ALuint id = voice;
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    alDeleteSources(1, &id);
  }
  void SetVolume(uint32_t voice, float volume) override { alSourcef(voice, AL_GAIN, std::max(volume, 0.0f)); }
  void SetPitch(uint32_t voice, float pitch) override { alSourcef(voice, AL_PITCH, std::max(pitch, kMinPitch)); }
  void SetLooping(uint32_t voice, bool looping) override { alSourcei(voice, AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }
  // A plain voice is placed at zero offset from the listener. Both the mode and the position are
  // set on each call, since one voice may change between plain and spatial from one Play to the
  // next. AL places only mono buffers in space by default; stereo ones play as they are.
  void SetPosition(uint32_t voice, Vec3 p, bool spatial) override {
    alSourcei(voice, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    if (spatial)
      alSource3f(voice, AL_POSITION, p.x, p.y, p.z);
    else
      alSource3f(voice, AL_POSITION, 0, 0, 0);
  }
  void Play(uint32_t voice, uint32_t buffer) override {
    // AL rejects a new buffer on a source that is playing or paused, so the stop comes first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(voice);
  }
  // The buffer is let go too, so its clip can be freed while the voice waits.
  void Stop(uint32_t voice) override {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
  }
  bool IsPlaying(uint32_t voice) const override {
    // The starting value stands if the query fails, so an invalid voice counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  void SetListenerVolume(float volume) override { alListenerf(AL_GAIN, std::max(volume, 0.0f)); }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenOpenAlBackend(std::string* why) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    if (why) *why = "no sound device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Reached with or without a context: it is destroyed only if it was made, while the device is
  // closed either way.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (why) *why = "the sound device refused an audio context";
    return nullptr;
  }
  return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace pg
