/*
 * A single worker loop takes jobs under mutex_, runs each with the lock released, and stores its
 * reply under the lock again. The owner later collects the replies and runs them itself.
 */
#include "engine/persist/io_thread.h"

namespace pg {

IoThread::IoThread() : thread_([this] { Run(); }) {}

IoThread::~IoThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void IoThread::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void IoThread::Flush() {
  {
    std::unique_lock lock(mutex_);
    // A running job has already left jobs_, so an empty queue alone does not mean the work is
    // done; busy_ covers that gap.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }
  DeliverReplies();
}

void IoThread::DeliverReplies() {
  std::vector<Reply> replies;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that replies run unlocked and may call Post.
    replies.swap(replies_);
  }
  for (Reply& reply : replies) reply();
}

void IoThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every job has run
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    Reply reply;
    try {
      reply = job();
    } catch (...) {
      reply = [error = std::current_exception()] { std::rethrow_exception(error); };
    }
    lock.lock();
    busy_ = false;
    if (reply) replies_.push_back(std::move(reply));
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace pg
