#pragma once
// AudioSource: a component that plays one clip at a time with its own volume,
// pitch and looping. Plain (spatial off) it sounds beside the listener; spatial,
// at its object's position when it starts. The backend voice is made on first
// use and freed with the component; a copy starts without one.
#include <cstdint>
#include <memory>

#include "engine/object/component.h"
#include "engine/object/transient.h"

namespace pg {

class AudioBackend;
class AudioClip;

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  std::shared_ptr<AudioClip> clip;  // what Play starts

  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool spatial() const { return spatial_; }
  void SetSpatial(bool spatial) { spatial_ = spatial; }

  // Starts `clip` from its beginning; without a clip it only stops.
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDestroy() override;

 private:
  struct Voice {
    std::shared_ptr<AudioBackend> backend;
    uint32_t id = 0;
    ~Voice();
  };
  Voice* EnsureVoice();

  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool spatial_ = false;
  // The clip outlives the voice it is bound to: declared first, freed last.
  Transient<std::shared_ptr<AudioClip>> playing_;  // keeps the clip's buffer alive while it sounds
  Transient<std::unique_ptr<Voice>> voice_;
};

}  // namespace pg
