#pragma once
// The player's sound-effects volume as the sound player sees it. The settings own
// it and sit above the effects, so they hand it down through this.
#include "engine/event/event.h"

namespace pg {

class SfxSetting {
 public:
  virtual float GetSfxSettingValue() const = 0;  // 0 to 1
  virtual Event<float>& sfxSettingChanged() = 0;  // carries the new volume

 protected:
  ~SfxSetting() = default;
};

}  // namespace pg
