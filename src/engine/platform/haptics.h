#pragma once
// Haptics: the five cues of the phone's vibration and the global on/off switch.
// While the switch is off every cue does nothing. The backend is silent on the
// desktop; tests install a recording one. Main thread only.
#include <vector>

namespace pg {

enum class HapticCue { Light, Medium, Success, Failure, Selection };

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticCue cue) = 0;
};

class SilentHaptics final : public HapticsBackend {
 public:
  void Play(HapticCue) override {}
};

// Remembers every cue that reached it, in order.
class RecordingHaptics final : public HapticsBackend {
 public:
  void Play(HapticCue cue) override { played.push_back(cue); }
  std::vector<HapticCue> played;
};

class Haptics {
 public:
  static void SetEnabled(bool on) { enabled_ = on; }
  static bool enabled() { return enabled_; }
  // Plays the cue when haptics are on.
  static void Play(HapticCue cue);
  // Not owned; null restores the silent backend.
  static void SetBackend(HapticsBackend* backend);
  static HapticsBackend& backend();

 private:
  static inline bool enabled_ = false;
  static inline HapticsBackend* backend_ = nullptr;
};

// Installs a backend for one scope (tests), then restores the previous one and
// the switch.
class ScopedHapticsBackend {
 public:
  explicit ScopedHapticsBackend(HapticsBackend& backend)
      : previous_(&Haptics::backend()), wasEnabled_(Haptics::enabled()) {
    Haptics::SetBackend(&backend);
  }
  ~ScopedHapticsBackend() {
    Haptics::SetBackend(previous_);
    Haptics::SetEnabled(wasEnabled_);
  }
  ScopedHapticsBackend(const ScopedHapticsBackend&) = delete;
  ScopedHapticsBackend& operator=(const ScopedHapticsBackend&) = delete;

 private:
  HapticsBackend* previous_;
  bool wasEnabled_;
};

}  // namespace pg
