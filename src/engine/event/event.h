#pragma once
// Event<Args...>: a multicast callback. Raise() calls a snapshot of the listeners
// taken when it starts, so listeners may subscribe or unsubscribe while it runs
// (a listener removed mid-raise is still called this once, like a delegate copy).
// Copying an event copies no listeners: a copied component starts unheard.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pg {

struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }

  EventToken Subscribe(Listener fn) {
    EventToken token{++state_->nextId};
    state_->entries.push_back({token.id, std::make_shared<Listener>(std::move(fn))});
    return token;
  }
  bool Unsubscribe(EventToken token) {
    auto& e = state_->entries;
    auto it = std::find_if(e.begin(), e.end(), [&](auto& x) { return x.id == token.id; });
    if (it == e.end()) return false;
    e.erase(it);
    return true;
  }
  void Clear() { state_->entries.clear(); }
  size_t listenerCount() const { return state_->entries.size(); }

  void Raise(Args... args) const {
    if (state_->entries.empty()) return;
    auto snapshot = state_->entries;  // shared_ptr copies keep each listener alive
    for (auto& entry : snapshot) (*entry.fn)(args...);
  }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Listener> fn;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();


 public:
  // Expires with the event; lets subscriptions outlive it safely.
  std::weak_ptr<void> lifetime() const { return state_; }
};

// Unsubscribes on destruction; harmless if the event died first. A copy holds no
// subscription, so components that keep one stay copyable (a copied component
// starts unheard, like a copied Event).
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  template <class... Args>
  ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Listener fn) {
    EventToken token = event.Subscribe(std::move(fn));
    Event<Args...>* raw = &event;
    std::weak_ptr<void> alive = event.lifetime();
    undo_ = [raw, token, alive] {
      if (!alive.expired()) raw->Unsubscribe(token);
    };
  }
  ScopedSubscription(ScopedSubscription&& o) noexcept : undo_(std::move(o.undo_)) { o.undo_ = nullptr; }
  ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
    Reset();
    undo_ = std::move(o.undo_);
    o.undo_ = nullptr;
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) {}
  ScopedSubscription& operator=(const ScopedSubscription& other) {
    if (this != &other) Reset();
    return *this;
  }
  ~ScopedSubscription() { Reset(); }
  void Reset() {
    if (undo_) undo_();
    undo_ = nullptr;
  }

 private:
  std::function<void()> undo_;
};

}  // namespace pg
