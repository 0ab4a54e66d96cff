#pragma once
// AudioSourceVolumeSetter: makes the audio source of its object sound at the
// player's sound-effects volume while enabled. While the sound player runs, its
// listener already carries that volume to every source, so the source stays at
// full volume: setting it on the source too would square it (half the setting
// would sound at a quarter). Without a sound player the source takes the setting.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/transient.h"

namespace pg {

class AudioSource;

class AudioSourceVolumeSetter final : public ComponentOf<AudioSourceVolumeSetter> {
 public:
  AudioSource* audioSource() const { return audioSource_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply(float setting);

  Transient<AudioSource*> audioSource_;
  ScopedSubscription changed_;
};

}  // namespace pg
