#include "engine/routine/routine.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/service/current_services.h"
#include "engine/time/time.h"

namespace pg {
namespace {
// Summed frame steps drift below the exact wait; do not make it one frame late.
constexpr float kWaitTolerance = 1e-5f;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// A routine that was never started still owns its frame.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

uint64_t RoutineScheduler::Register(Component* owner, Routine::Handle h, uint64_t parent) {
  uint64_t id = ++nextId_;
  h.promise().scheduler = this;
  h.promise().id = id;
  Entry e;
  e.handle = h;
  e.owner = owner;
  e.hasOwner = owner != nullptr;
  if (owner) ++owner->routineCount_;
  e.parent = parent;
  entries_.emplace(id, std::move(e));
  order_.push_back(id);
  return id;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.handle_) return {};
  if (owner && !owner->isActiveAndEnabled()) {
    log::Error("A routine cannot start on " + owner->TypeName() + ": it is inactive or disabled.", owner);
    return {};
  }
  uint64_t id = Register(owner, routine.release(), 0);
  Resume(id);
  return {IsRunning({id}) ? id : 0};
}

bool RoutineScheduler::StartChild(uint64_t parent, Routine child) {
  auto it = entries_.find(parent);
  if (it == entries_.end() || !child.handle_) return false;
  Component* owner = it->second.owner.TryGet();
  uint64_t id = Register(owner, child.release(), parent);
  Resume(id);
  if (!entries_.count(id)) return false;  // finished at once: the parent goes on
  Entry& p = entries_.at(parent);
  p.wait = WaitKind::Routine;
  p.waitingOn = id;
  entries_.at(id).waiters.push_back(parent);
  return true;
}

bool RoutineScheduler::WaitFor(uint64_t waiter, RoutineHandle target) {
  auto t = entries_.find(target.id);
  if (t == entries_.end() || target.id == waiter) return false;
  t->second.waiters.push_back(waiter);
  Entry& w = entries_.at(waiter);
  w.wait = WaitKind::Routine;
  w.waitingOn = target.id;
  return true;
}

void RoutineScheduler::SuspendFor(uint64_t id, WaitKind kind, float seconds, std::function<bool()> condition) {
  Entry& e = entries_.at(id);
  e.wait = kind;
  e.waitLeft = seconds;
  e.condition = std::move(condition);
  e.suspendedFrame = time_.frameCount();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = entries_.find(handle.id);
  return it != entries_.end() && !it->second.stopRequested;
}

void RoutineScheduler::Resume(uint64_t id) {
  {
    Entry& e = entries_.at(id);
    e.wait = WaitKind::None;
    e.condition = nullptr;
    e.running = true;
    e.handle.resume();
  }
  Entry& e = entries_.at(id);  // the map may have grown while it ran
  e.running = false;
  if (e.handle.promise().error) {
    try {
      std::rethrow_exception(e.handle.promise().error);
    } catch (const std::exception& ex) {
      log::Error(std::string("A routine failed: ") + ex.what(), e.owner.TryGet());
    } catch (...) {
      log::Error("A routine failed with an unknown exception.", e.owner.TryGet());
    }
    Finish(id);
  } else if (e.stopRequested) {
    Stop({id});
  } else if (e.handle.done()) {
    Finish(id);
  }
}

void RoutineScheduler::Finish(uint64_t id) {
  std::vector<uint64_t> waiters = std::move(entries_.at(id).waiters);
  Erase(id);
  WakeWaiters(std::move(waiters));
}

// Waiters resume in the same frame the routine they waited for ended.
void RoutineScheduler::WakeWaiters(std::vector<uint64_t> waiters) {
  for (uint64_t w : waiters) {
    auto it = entries_.find(w);
    if (it == entries_.end() || it->second.stopRequested || it->second.wait != WaitKind::Routine) continue;
    if (it->second.running) {  // cannot re-enter a routine that is executing
      it->second.wait = WaitKind::NextFrame;
      continue;
    }
    Resume(w);
  }
}

void RoutineScheduler::Erase(uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Routine::Handle h = it->second.handle;
  if (Component* owner = it->second.owner.TryGet()) --owner->routineCount_;
  entries_.erase(it);
  order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
  h.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = entries_.find(handle.id);
  if (it == entries_.end()) return;
  // Nested children go with their parent.
  std::vector<uint64_t> children;
  for (auto& [cid, c] : entries_)
    if (c.parent == handle.id) children.push_back(cid);
  for (uint64_t c : children) Stop({c});
  it = entries_.find(handle.id);
  if (it == entries_.end()) return;
  if (it->second.running) {  // destroyed once it suspends
    it->second.stopRequested = true;
    return;
  }
  // Routines that waited on a stopped one go on as if it had ended.
  std::vector<uint64_t> waiters = std::move(it->second.waiters);
  Erase(handle.id);
  WakeWaiters(std::move(waiters));
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;  // the common case: every disable asks
  std::vector<uint64_t> ids;
  for (uint64_t id : order_) {
    const Entry& e = entries_.at(id);
    if (e.hasOwner && e.owner.TryGet() == &owner) ids.push_back(id);
  }
  for (uint64_t id : ids) Stop({id});
}

void RoutineScheduler::StopAll() {
  while (!order_.empty()) {
    uint64_t id = order_.back();
    Entry& e = entries_.at(id);
    if (e.running) {
      e.stopRequested = true;
      order_.pop_back();  // freed when it suspends; never resumed again
      continue;
    }
    Erase(id);
  }
}

bool RoutineScheduler::ReadyToResume(Entry& e) {
  if (e.stopRequested || e.running || e.suspendedFrame >= time_.frameCount()) return false;
  if (e.hasOwner && !e.owner) return false;
  switch (e.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      e.waitLeft -= time_.deltaTime();
      return e.waitLeft <= kWaitTolerance;
    case WaitKind::RealSeconds:
      e.waitLeft -= time_.unscaledDeltaTime();
      return e.waitLeft <= kWaitTolerance;
    case WaitKind::Condition:
      return !e.condition || e.condition();
    case WaitKind::Routine:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeAll() {
  std::vector<uint64_t> snapshot = order_;
  for (uint64_t id : snapshot) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    if (it->second.hasOwner && !it->second.owner) {  // owner died without telling us
      Stop({id});
      continue;
    }
    if (ReadyToResume(it->second)) Resume(id);
  }
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return GetService<RoutineScheduler>().Start(&owner, std::move(routine));
}

void StopRoutine(RoutineHandle handle) { GetService<RoutineScheduler>().Stop(handle); }

void StopAllRoutines(const Component& owner) { GetService<RoutineScheduler>().StopAll(owner); }

}  // namespace pg
