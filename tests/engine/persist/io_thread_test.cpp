/*
 * Checks that IoThread runs posted jobs in order on a thread of its own and hands results back to
 * the owner. A job may return a Reply, which runs during Flush, while Call waits for one job's
 * result, and errors surface in whichever of the two the owner calls.
 */
#include "engine/persist/io_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace pg {
namespace {

TEST(IoThreadTest, RunsJobsInOrderOffTheCallersThreadAndRepliesOnFlush) {
  IoThread io;
  const std::thread::id caller = std::this_thread::get_id();
  // Needs no lock, because the owner reads it only after Flush has waited for the jobs.
  std::vector<int> ran;  // written by the I/O thread only until the flush
  std::vector<int> replied;
  std::atomic<bool> offThread{true};
  for (int i = 0; i < 50; ++i)
    io.Post([&, i]() -> IoThread::Reply {
      if (std::this_thread::get_id() == caller) offThread = false;
      ran.push_back(i);
      // An empty Reply means there is nothing to run on the owner's side, so only every tenth job
      // answers.
      if (i % 10 != 0) return {};
      return [&, i] { replied.push_back(i); };
    });
  io.Flush();
  EXPECT_TRUE(offThread);
  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
  EXPECT_EQ(replied, (std::vector<int>{0, 10, 20, 30, 40}));
}

TEST(IoThreadTest, CallWaitsForEarlierJobsAndCarriesResultsAndErrors) {
  IoThread io;
  int written = 0;
  io.Post([&]() -> IoThread::Reply {
    // The delay gives a Call that failed to wait its turn time to read 0 instead of 7.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    written = 7;
    return {};
  });
  EXPECT_EQ(io.Call([&] { return written; }), 7);
  EXPECT_THROW(io.Call([]() -> int { throw std::runtime_error("disk gone"); }), std::runtime_error);

  // A posted job's error comes back on the owner's thread.
  io.Post([]() -> IoThread::Reply { throw std::runtime_error("late"); });
  EXPECT_THROW(io.Flush(), std::runtime_error);
}

TEST(IoThreadTest, EndingTheThreadFinishesEveryQueuedJob) {
  std::atomic<int> done{0};
  {
    IoThread io;
    for (int i = 0; i < 20; ++i)
      io.Post([&]() -> IoThread::Reply {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++done;
        return {};
      });
  }
  EXPECT_EQ(done.load(), 20);
}

}  // namespace
}  // namespace pg
