#pragma once
// IoThread: runs jobs one after another on a thread of its own, in the order they
// were posted, so slow file work (key derivation, fsync) never holds up a frame.
// A job may return a reply, which runs on the owner's thread in DeliverReplies()
// or Flush(), in the same order; a job that throws has its exception rethrown
// there. Destroying the thread runs every queued job first. Post, Call, Flush and
// DeliverReplies are for the one owner thread.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace pg {

class IoThread {
 public:
  using Reply = std::function<void()>;
  using Job = std::function<Reply()>;

  IoThread();
  ~IoThread();
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  void Post(Job job);
  // Blocks until every job posted so far has run, then delivers their replies.
  void Flush();
  // Runs `work` on the I/O thread after everything posted before it and returns
  // its result (or throws its exception). Replies are left for DeliverReplies.
  template <class F>
  std::invoke_result_t<F&> Call(F work);
  // Runs the replies of the jobs finished so far.
  void DeliverReplies();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was posted, or stopping
  std::condition_variable idle_;  // the queue ran dry
  std::deque<Job> jobs_;
  std::vector<Reply> replies_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

template <class F>
std::invoke_result_t<F&> IoThread::Call(F work) {
  using Result = std::invoke_result_t<F&>;
  std::promise<Result> promise;
  std::future<Result> result = promise.get_future();
  Post([&]() -> Reply {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
        promise.set_value();
      } else {
        promise.set_value(work());
      }
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
    return {};
  });
  return result.get();
}

}  // namespace pg
