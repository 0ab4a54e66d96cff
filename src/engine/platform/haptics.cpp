/*
 * Forwards each cue to the installed backend, or to one shared silent instance when none is set.
 */
#include "engine/platform/haptics.h"

namespace pg {
namespace {
SilentHaptics& Silent() {
  static SilentHaptics silent;
  return silent;
}
}  // namespace

void Haptics::Play(HapticCue cue) {
  if (enabled_) backend().Play(cue);
}

void Haptics::SetBackend(HapticsBackend* backend) { backend_ = backend; }

HapticsBackend& Haptics::backend() { return backend_ ? *backend_ : Silent(); }

}  // namespace pg
