#pragma once
// SoundController: plays the game's named sounds. -1 for pitch, cooldown or volume
// means the player's default.
// Still minimal: the calls are accepted and remembered; the sound library and
// the audio backend come with the sound player.
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"

namespace pg {

class SoundController final : public MonoSingleton<SoundController> {
 public:
  struct Played {
    std::string name;
    float pitch;
    float cooldown;
    float volume;
  };

  void PlaySound(const std::string& soundConstant, float pitch, float cooldown, float volume);
  void PlaySound(const std::string& soundConstant) { PlaySound(soundConstant, 1, -1, -1); }

  // The sounds asked for so far, oldest first.
  const std::vector<Played>& played() const { return played_; }

 protected:
  void OnInitialized() override {}

 private:
  std::vector<Played> played_;
};

}  // namespace pg
