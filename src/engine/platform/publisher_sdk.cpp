/*
 * Chains instances through previous_ and raises the initialisation event from the frame-end hook.
 */
#include "engine/platform/publisher_sdk.h"

namespace pg {
namespace {
PublisherSdk* gCurrent = nullptr;
}

PublisherSdk::PublisherSdk() : previous_(gCurrent) { gCurrent = this; }
PublisherSdk::~PublisherSdk() {
  if (gCurrent == this) gCurrent = previous_;
}

PublisherSdk* PublisherSdk::Current() { return gCurrent; }

void PublisherSdk::OnFrameEnd() {
  if (reported_ || onInitFinished_.listenerCount() == 0) return;
  // Set before raising, so initialized() is already true inside the handlers.
  reported_ = true;
  onInitFinished_.Raise(true, true);
}

}  // namespace pg
