#include "engine/routine/routine.h"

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

namespace {
uint64_t KeyOf(Handle h) { return (static_cast<uint64_t>(h.slot) << 32) | h.generation; }
}  // namespace

uint64_t RoutineScheduler::IdOf(uint32_t slot) const {
  return (static_cast<uint64_t>(entries_[slot].generation) << 32) | slot;
}

uint32_t RoutineScheduler::SlotOf(uint64_t id) const {
  auto slot = static_cast<uint32_t>(id);
  if (slot == 0 || slot >= entries_.size()) return 0;
  const Entry& e = entries_[slot];
  return e.live && e.generation == static_cast<uint32_t>(id >> 32) ? slot : 0;
}

uint64_t RoutineScheduler::Register(Component* owner, Routine::Handle h, uint32_t parent) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e.handle = h;
  e.live = true;
  e.parent = parent;
  e.orderIndex = static_cast<uint32_t>(order_.size());
  order_.push_back(slot);
  if (owner) {
    e.owner = owner;
    e.ownerKey = KeyOf(owner->handle());
    ++owner->routineCount_;
    OwnerList& list = byOwner_[e.ownerKey];
    e.prevOfOwner = list.tail;
    if (list.tail) entries_[list.tail].nextOfOwner = slot;
    else list.head = slot;
    list.tail = slot;
  }
  ++liveCount_;
  uint64_t id = IdOf(slot);
  h.promise().scheduler = this;
  h.promise().id = id;
  return id;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.handle_) return {};
  if (owner && !owner->isActiveAndEnabled()) {
    log::Error("A routine cannot start on " + owner->TypeName() + ": it is inactive or disabled.", owner);
    return {};
  }
  uint64_t id = Register(owner, routine.release(), 0);
  Resume(SlotOf(id));
  CompactOrderWhenIdle();
  return {IsRunning({id}) ? id : 0};
}

bool RoutineScheduler::StartChild(uint64_t parentId, Routine child) {
  uint32_t parent = SlotOf(parentId);
  if (!parent || !child.handle_) return false;
  uint64_t childId = Register(entries_[parent].owner.TryGet(), child.release(), parent);
  uint32_t slot = SlotOf(childId);
  // Linked before it first runs, so stopping the parent from inside takes it too.
  entries_[parent].child = slot;
  Resume(slot);
  Entry& p = entries_[parent];
  if (p.stopping) return true;  // suspends, and is freed without going on
  slot = SlotOf(childId);
  if (!slot) {  // finished at once: the parent goes on
    p.child = 0;
    return false;
  }
  p.wait = WaitKind::Routine;
  entries_[slot].waiters.push_back(parentId);
  return true;
}

bool RoutineScheduler::WaitFor(uint64_t waiterId, RoutineHandle target) {
  uint32_t t = SlotOf(target.id);
  uint32_t waiter = SlotOf(waiterId);
  if (!t || !waiter || t == waiter || entries_[t].stopping) return false;
  entries_[t].waiters.push_back(waiterId);
  entries_[waiter].wait = WaitKind::Routine;
  return true;
}

void RoutineScheduler::SuspendFor(uint64_t id, WaitKind kind, float seconds, std::function<bool()> condition) {
  Entry& e = entries_[SlotOf(id)];
  e.wait = kind;
  e.waitLeft = seconds;
  e.condition = std::move(condition);
  e.suspendedFrame = time_.frameCount();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  uint32_t slot = SlotOf(handle.id);
  return slot && !entries_[slot].stopping;
}

void RoutineScheduler::Resume(uint32_t slot) {
  {
    Entry& e = entries_[slot];
    e.wait = WaitKind::None;
    e.condition = nullptr;
    e.running = true;
    Routine::Handle h = e.handle;
    h.resume();
  }
  Entry& e = entries_[slot];  // entries_ may have grown while it ran
  e.running = false;
  if (e.handle.promise().error) {
    try {
      std::rethrow_exception(e.handle.promise().error);
    } catch (const std::exception& ex) {
      log::Error(std::string("A routine failed: ") + ex.what(), e.owner.TryGet());
    } catch (...) {
      log::Error("A routine failed with an unknown exception.", e.owner.TryGet());
    }
    Finish(slot);
  } else if (e.stopping || e.handle.done()) {
    Finish(slot);
  }
}

void RoutineScheduler::Finish(uint32_t slot) {
  std::vector<uint64_t> waiters = std::move(entries_[slot].waiters);
  Erase(slot);
  WakeWaiters(waiters);
}

// Waiters resume in the same frame the routine they waited for ended.
void RoutineScheduler::WakeWaiters(const std::vector<uint64_t>& waiters) {
  for (uint64_t id : waiters) {
    uint32_t w = SlotOf(id);
    if (!w || entries_[w].stopping || entries_[w].wait != WaitKind::Routine) continue;
    if (entries_[w].running) {  // cannot re-enter a routine that is executing
      entries_[w].wait = WaitKind::NextFrame;
      continue;
    }
    Resume(w);
  }
}

void RoutineScheduler::Erase(uint32_t slot) {
  Entry& e = entries_[slot];
  Routine::Handle h = e.handle;
  if (e.parent && entries_[e.parent].child == slot) entries_[e.parent].child = 0;
  if (e.child && entries_[e.child].parent == slot) entries_[e.child].parent = 0;
  if (e.ownerKey) {
    if (e.prevOfOwner) entries_[e.prevOfOwner].nextOfOwner = e.nextOfOwner;
    if (e.nextOfOwner) entries_[e.nextOfOwner].prevOfOwner = e.prevOfOwner;
    auto list = byOwner_.find(e.ownerKey);
    if (list->second.head == slot) list->second.head = e.nextOfOwner;
    if (list->second.tail == slot) list->second.tail = e.prevOfOwner;
    if (!list->second.head) byOwner_.erase(list);
    if (Component* owner = e.owner.TryGet()) --owner->routineCount_;
  }
  order_[e.orderIndex] = 0;
  ++endedInOrder_;
  uint32_t generation = e.generation + 1;
  e = Entry{};
  e.generation = generation;
  freeSlots_.push_back(slot);
  --liveCount_;
  h.destroy();  // last: destructors of its locals may start or stop routines
}

void RoutineScheduler::CompactOrderWhenIdle() {
  if (busy_ > 0 || endedInOrder_ * 2 <= order_.size()) return;
  size_t keep = 0;
  for (uint32_t slot : order_) {
    if (!slot) continue;
    entries_[slot].orderIndex = static_cast<uint32_t>(keep);
    order_[keep++] = slot;
  }
  order_.resize(keep);
  endedInOrder_ = 0;
}

// Every routine of the group, and the nested children each awaits, is marked
// before any is freed or any waiter woken: a waiter woken first could otherwise be
// one of the group and run on past its wait.
void RoutineScheduler::StopGroup(const std::vector<uint32_t>& slots) {
  ++busy_;
  std::vector<uint64_t> doomed;
  for (uint32_t s : slots)
    for (uint32_t c = s; c && entries_[c].live && !entries_[c].stopping; c = entries_[c].child) {
      entries_[c].stopping = true;
      doomed.push_back(IdOf(c));
    }
  std::vector<uint64_t> waiters;
  for (uint64_t id : doomed) {
    uint32_t s = SlotOf(id);
    if (!s) continue;  // freed by a destructor of another one's locals
    if (entries_[s].running) continue;  // freed once it suspends
    for (uint64_t w : entries_[s].waiters) waiters.push_back(w);
    entries_[s].waiters.clear();
    Erase(s);
  }
  WakeWaiters(waiters);
  --busy_;
  CompactOrderWhenIdle();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (uint32_t slot = SlotOf(handle.id)) StopGroup({slot});
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;  // the common case: every disable asks
  auto list = byOwner_.find(KeyOf(owner.handle()));
  if (list == byOwner_.end()) return;
  std::vector<uint32_t> slots;
  for (uint32_t s = list->second.head; s; s = entries_[s].nextOfOwner) slots.push_back(s);
  StopGroup(slots);
}

// Frees everything without waking anyone: the scheduler or its engine is going.
void RoutineScheduler::StopAll() {
  ++busy_;
  for (size_t i = order_.size(); i-- > 0;) {
    uint32_t slot = order_[i];
    if (!slot) continue;
    entries_[slot].stopping = true;
    if (!entries_[slot].running) Erase(slot);
  }
  --busy_;
  CompactOrderWhenIdle();
}

bool RoutineScheduler::ReadyToResume(uint32_t slot) {
  Entry& e = entries_[slot];
  if (e.stopping || e.running || e.suspendedFrame >= time_.frameCount()) return false;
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
    case WaitKind::Condition: {
      if (!e.condition) return true;
      // Held outside the entry while it runs: it may start routines (entries_
      // grows) or stop this one.
      uint64_t id = IdOf(slot);
      std::function<bool()> condition = std::move(e.condition);
      bool met = condition();
      if (SlotOf(id) != slot || entries_[slot].stopping) return false;
      if (!met) entries_[slot].condition = std::move(condition);
      return met;
    }
    case WaitKind::Routine:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeAll() {
  ++busy_;
  // Routines started during the pass wait for the next one.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    uint32_t slot = order_[i];
    if (!slot) continue;
    const Entry& e = entries_[slot];
    if (e.ownerKey && !e.owner) {  // owner died without telling us
      StopGroup({slot});
      continue;
    }
    if (ReadyToResume(slot)) Resume(slot);
  }
  --busy_;
  CompactOrderWhenIdle();
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return GetService<RoutineScheduler>().Start(&owner, std::move(routine));
}

void StopRoutine(RoutineHandle handle) { GetService<RoutineScheduler>().Stop(handle); }

void StopAllRoutines(const Component& owner) { GetService<RoutineScheduler>().StopAll(owner); }

}  // namespace pg
