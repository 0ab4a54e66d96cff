// The silent backend: voices play for the length of their clip over the pitch,
// by the clock Advance moves, and then stop, as a device would.
#include <algorithm>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_decoder.h"

namespace pg {
namespace {

constexpr float kMinPitch = 0.01f;  // a device refuses pitch 0; so does this

// Keeps times instead of sound. Buffers and voices draw their ids from one counter that starts at
// 1, which leaves 0 free to mean "no buffer".
class SilentBackend final : public AudioBackend {
 public:
  std::string name() const override { return "silent"; }
  bool silent() const override { return true; }

  uint32_t CreateBuffer(const DecodedClip& clip) override {
    lengths_[next_] = clip.length();
    return next_++;
  }
  void DestroyBuffer(uint32_t buffer) override {
    lengths_.erase(buffer);
    // Voices on this buffer stop with it; otherwise Advance would look up a length that is gone.
    for (auto& [id, voice] : voices_)
      if (voice.buffer == buffer) voice.buffer = 0;
  }

  uint32_t CreateVoice() override {
    voices_[next_] = Voice{};
    return next_++;
  }
  void DestroyVoice(uint32_t voice) override { voices_.erase(voice); }
  void SetVolume(uint32_t, float) override {}
  void SetPitch(uint32_t voice, float pitch) override { At(voice).pitch = std::max(pitch, kMinPitch); }
  void SetLooping(uint32_t voice, bool looping) override { At(voice).looping = looping; }
  void SetPosition(uint32_t, Vec3, bool) override {}
  void Play(uint32_t voice, uint32_t buffer) override {
    Voice& v = At(voice);
    // A buffer that is not known leaves the voice not playing.
    v.buffer = lengths_.count(buffer) ? buffer : 0;
    v.played = 0;
  }
  void Stop(uint32_t voice) override { At(voice).buffer = 0; }
  bool IsPlaying(uint32_t voice) const override {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.buffer != 0;
  }
  void SetListenerVolume(float) override {}

  void Advance(float seconds) override {
    for (auto& [id, v] : voices_) {
      if (!v.buffer) continue;
      // Pitch scales the time: 0.25 seconds at pitch 2 play 0.5 seconds of the clip.
      v.played += seconds * v.pitch;
      const float length = lengths_[v.buffer];
      if (v.played < length) continue;
      // A loop drops the whole rounds and keeps the rest: with length 2 and 5 seconds played, 5 /
      // 2 is cut to 2 rounds, and 5 - 4 leaves 1. A clip of length 0 ends even when looping, which
      // avoids dividing by zero.
      if (v.looping && length > 0)
        v.played -= length * static_cast<float>(static_cast<int>(v.played / length));
      else
        v.buffer = 0;
    }
  }

 private:
  struct Voice {
    uint32_t buffer = 0;  // 0: not playing
    float played = 0;     // seconds of the clip played so far
    bool looping = false;
    float pitch = 1;
  };
  // Makes a default Voice for an id that is not in the map. IsPlaying is const and uses find
  // instead.
  Voice& At(uint32_t voice) { return voices_[voice]; }

  std::unordered_map<uint32_t, float> lengths_;
  std::unordered_map<uint32_t, Voice> voices_;
  uint32_t next_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace pg
