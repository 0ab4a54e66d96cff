#include "game/core/task_queue.h"

#include "engine/core/engine.h"

namespace pg {

void TaskQueue::EnqueueTask(Routine task) {
  taskQueue_.push_back(std::move(task));
  if (!isExecuting()) {
    isExecuting_ = true;
    runner_ = StartRoutine(*this, RunTasks(this));
    if (!runner_) isExecuting_ = false;  // inactive: the tasks wait for the next enqueue
  }
}

// A runner stopped from outside (the component disabled) no longer counts as
// executing, so the next enqueue starts a fresh one.
bool TaskQueue::isExecuting() const {
  return isExecuting_ && Engine::Current().routines().IsRunning(runner_);
}

void TaskQueue::OnDisable() { isExecuting_ = false; }

Routine TaskQueue::RunTasks(TaskQueue* self) {
  while (!self->taskQueue_.empty()) {
    Routine task = std::move(self->taskQueue_.front());
    self->taskQueue_.pop_front();
    co_await std::move(task);
  }
  self->isExecuting_ = false;
}

}  // namespace pg
