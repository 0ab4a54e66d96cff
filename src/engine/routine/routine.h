#pragma once
// Placeholder; replaced by the routine scheduler.
namespace pg {
class RoutineScheduler {
 public:
  void ResumeAll() {}
  void StopAll() {}
};
}  // namespace pg
