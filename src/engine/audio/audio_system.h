#pragma once
// AudioSystem: the engine's sound output, one per Engine (a service of its
// registry). It starts on the silent backend, so tests and headless runs need no
// sound card; the game opens the device once at start-up, before any clip or
// source exists, and the log says once which backend plays. It loads clips, holds
// the listener volume (scaling every source) and moves the silent clock at the end
// of each frame.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/service/engine_module.h"

namespace pg {

class AudioBackend;
class AudioClip;
class Time;

class AudioSystem final : public EngineModule {
 public:
  explicit AudioSystem(const Time& time);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The sound device; the silent backend when none opens. Logs the choice.
  void OpenDevice();
  // Stays silent (headless runs) and logs why.
  void UseSilentBackend(std::string_view reason);
  // Plays through `backend` from now on. False, keeping the present one, once
  // clips or sources were made on it.
  bool UseBackend(std::unique_ptr<AudioBackend> backend);
  std::string backendName() const;
  bool silent() const;

  // Null with the reason in *error when the file cannot be read or kept.
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string* error);

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  void OnFrameEnd() override;

  // For the sources.
  const std::shared_ptr<AudioBackend>& backend() const { return backend_; }

 private:
  const Time& time_;
  std::shared_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1;
};

}  // namespace pg
