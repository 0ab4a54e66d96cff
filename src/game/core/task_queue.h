#pragma once
// TaskQueue: runs queued routines strictly one after another on this component.
#include <deque>

#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace pg {

class TaskQueue final : public ComponentOf<TaskQueue> {
 public:
  void EnqueueTask(Routine task);
  bool isExecuting() const;
  size_t pendingCount() const { return taskQueue_.size(); }

 protected:
  void OnDisable() override;

 private:
  static Routine RunTasks(TaskQueue* self);

  // A copy starts with an empty queue: pending routines belong to one owner.
  Transient<std::deque<Routine>> taskQueue_;
  Transient<RoutineHandle> runner_;
  bool isExecuting_ = false;
};

}  // namespace pg
