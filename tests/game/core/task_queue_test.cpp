/*
 * Feeds coroutine tasks to a TaskQueue and compares a trace of the frame numbers in which they
 * start and end. The engine is stepped by hand, so those numbers are exact.
 */
#include "game/core/task_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace pg {
namespace {

class TaskQueueTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  GameObject& object = scene.CreateObject("queue");
  TaskQueue& queue = object.AddComponent<TaskQueue>();
  std::vector<std::string> trace;

  // The name is taken by value because the coroutine keeps its own copy across the waits. Calling
  // Task writes nothing yet: "b" is created in frame 0, but its start is traced in frame 2, when
  // the queue gets to it.
  Routine Task(std::string name, int frames) {
    trace.push_back(name + " start " + std::to_string(engine.time().frameCount()));
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace.push_back(name + " end " + std::to_string(engine.time().frameCount()));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  }
};

TEST_F(TaskQueueTest, TasksRunOneAfterAnotherTheNextStartingInTheFrameTheLastEnds) {
  queue.EnqueueTask(Task("a", 2));
  queue.EnqueueTask(Task("b", 1));
  Frames(1);
  queue.EnqueueTask(Task("c", 0));  // joins the running queue, no second runner
  Frames(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"a start 0", "a end 2", "b start 2", "b end 3", "c start 3",
                                             "c end 3"}));
  EXPECT_FALSE(queue.isExecuting());
  queue.EnqueueTask(Task("d", 0));  // after the runner ended: a new one
  // Five frames have passed and "d" waits for none, so it starts and ends inside EnqueueTask.
  EXPECT_EQ(trace.back(), "d end 5");
}

TEST_F(TaskQueueTest, ARunnerStoppedFromOutsideDoesNotLeaveTheQueueExecuting) {
  queue.EnqueueTask(Task("a", 5));
  queue.EnqueueTask(Task("b", 0));
  Frames(1);
  queue.SetEnabled(false);  // stops the runner mid-task; the next task stays queued
  EXPECT_EQ(trace, (std::vector<std::string>{"a start 0"}));
  // "a" left the queue when it started, so only "b" is pending.
  EXPECT_EQ(queue.pendingCount(), 1u);
  queue.SetEnabled(true);
  EXPECT_FALSE(queue.isExecuting());
  queue.EnqueueTask(Task("c", 0));  // a fresh runner takes the queue from "b"
  // "a end" is missing because the interrupted task is dropped, not resumed.
  EXPECT_EQ(trace, (std::vector<std::string>{"a start 0", "b start 1", "b end 1", "c start 1", "c end 1"}));
}

}  // namespace
}  // namespace pg
