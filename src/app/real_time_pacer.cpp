#include "app/real_time_pacer.h"

#include <thread>

namespace pg {

void RealTimePacer::OnFrameEnd() {
  const Clock::time_point now = Clock::now();
  if (next_ == Clock::time_point{} || now > next_ + period_) {
    // The first frame, or one that ran late: pace from here instead of racing to catch up.
    next_ = now + period_;
    return;
  }
  std::this_thread::sleep_until(next_);
  next_ += period_;
}

}  // namespace pg
