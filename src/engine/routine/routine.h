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
  // A stopped routine and the nested children it awaits never run another line;
  // routines that waited on one of them with Wait() go on as if it had ended.
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const { return liveCount_; }

  // Frame loop: resume every routine whose wait is over.
  void ResumeAll();
  void OnLateUpdate() override { ResumeAll(); }

  // Used by the awaiters.
  void SuspendFor(uint64_t id, WaitKind kind, float seconds = 0, std::function<bool()> condition = {});
  // Starts `child` under `parent`; true when the parent must wait for it.
  bool StartChild(uint64_t parent, Routine child);
  bool WaitFor(uint64_t waiter, RoutineHandle target);

 private:
  // Entries live in reused slots; an id is the slot with its generation, so a
  // handle kept after its routine ended never names the routine that reuses it.
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    uint64_t ownerKey = 0;  // 0: no owner
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool stopping = false;  // never resumed again; freed once it is not executing
    uint32_t parent = 0;    // slot of the routine that awaits it as a nested child
    uint32_t child = 0;     // slot of the nested child it awaits
    WaitKind wait = WaitKind::None;
    float waitLeft = 0;
    std::function<bool()> condition;
    long suspendedFrame = -1;
    std::vector<uint64_t> waiters;  // ids woken when it ends
    uint32_t orderIndex = 0;        // place in order_
    uint32_t prevOfOwner = 0, nextOfOwner = 0;
  };
  struct OwnerList {
    uint32_t head = 0, tail = 0;
  };

  uint64_t Register(Component* owner, Routine::Handle h, uint32_t parent);
  uint32_t SlotOf(uint64_t id) const;  // 0 unless the id names a live entry
  uint64_t IdOf(uint32_t slot) const;
  void Resume(uint32_t slot);
  bool ReadyToResume(uint32_t slot);
  void Finish(uint32_t slot);
  void StopGroup(const std::vector<uint32_t>& slots);
  void Erase(uint32_t slot);
  void WakeWaiters(const std::vector<uint64_t>& waiters);
  void CompactOrderWhenIdle();

  const Time& time_;
  std::vector<Entry> entries_{Entry{}};  // slot 0 is never used
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> order_;  // slots in start order, 0 where one ended: resumption is deterministic
  size_t endedInOrder_ = 0;
  std::unordered_map<uint64_t, OwnerList> byOwner_;  // keyed by the owner's handle
  size_t liveCount_ = 0;
  int busy_ = 0;  // > 0 while order_ is walked; it is compacted only outside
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
