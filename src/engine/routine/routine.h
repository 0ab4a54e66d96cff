#pragma once
// Routines: C++20 coroutines that run across frames, owned by a component.
//
//   Routine Blink(Ref<SpriteRenderer> s) { while (s) { ...; co_await WaitSeconds(0.5f); } }
//   RoutineHandle h = StartRoutine(*this, Blink(sprite));
//
// A started routine runs at once up to its first wait; afterwards it resumes once
// per frame, after Update. Awaiting another routine resumes the parent in the same
// frame the child ends. Routines stop with StopRoutine, StopAllRoutines, or when
// their owner is disabled, deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/service/engine_module.h"

namespace pg {

class RoutineScheduler;
class Time;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Condition, Routine };

// An engine module: routines resume in its late-update phase, after Update.
class RoutineScheduler final : public EngineModule {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine owned by `owner` (null for none). An owner that is not
  // active and enabled gets no routine: the handle is empty.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const { return entries_.size(); }

  // Frame loop: resume every routine whose wait is over.
  void ResumeAll();
  void OnLateUpdate() override { ResumeAll(); }

  // Used by the awaiters.
  void SuspendFor(uint64_t id, WaitKind kind, float seconds = 0, std::function<bool()> condition = {});
  // Starts `child` under `parent`; true when the parent must wait for it.
  bool StartChild(uint64_t parent, Routine child);
  bool WaitFor(uint64_t waiter, RoutineHandle target);

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    bool hasOwner = false;
    uint64_t parent = 0;  // a nested child stops with its parent
    WaitKind wait = WaitKind::None;
    float waitLeft = 0;
    std::function<bool()> condition;
    uint64_t waitingOn = 0;
    long suspendedFrame = -1;
    bool running = false;
    bool stopRequested = false;
    std::vector<uint64_t> waiters;
  };

  uint64_t Register(Component* owner, Routine::Handle h, uint64_t parent);
  void Resume(uint64_t id);
  bool ReadyToResume(Entry& e);
  void Finish(uint64_t id);
  void Erase(uint64_t id);
  void WakeWaiters(std::vector<uint64_t> waiters);

  const Time& time_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<uint64_t> order_;  // start order, so resumption is deterministic
  uint64_t nextId_ = 0;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle parent) {
    auto& p = parent.promise();
    return p.scheduler->StartChild(p.id, std::move(child));
  }
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace routine_detail {
struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.scheduler->SuspendFor(p.id, kind, seconds, std::move(condition));
  }
  void await_resume() const noexcept {}
};
struct HandleAwaiter {
  RoutineHandle target;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    return p.scheduler->WaitFor(p.id, target);
  }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// co_await NextFrame(): resume in the next frame.
inline routine_detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
// Seconds of scaled game time (shortened by a faster time scale).
inline routine_detail::WaitAwaiter WaitSeconds(float s) { return {WaitKind::ScaledSeconds, s}; }
// Seconds of real time, whatever the time scale.
inline routine_detail::WaitAwaiter WaitRealSeconds(float s) { return {WaitKind::RealSeconds, s}; }
// Checked once per frame from the next frame on.
inline routine_detail::WaitAwaiter WaitUntil(std::function<bool()> c) {
  return {WaitKind::Condition, 0, std::move(c)};
}
inline routine_detail::WaitAwaiter WaitWhile(std::function<bool()> c) {
  return {WaitKind::Condition, 0, [c = std::move(c)] { return !c(); }};
}
// co_await Wait(handle): until a routine started elsewhere has ended.
inline routine_detail::HandleAwaiter Wait(RoutineHandle h) { return {h}; }

// Shorthands over the running engine's scheduler.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(const Component& owner);

}  // namespace pg
