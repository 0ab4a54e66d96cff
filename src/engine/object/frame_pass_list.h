#pragma once
// Internal to Scene: the components that take part in one per-frame pass, in
// scene order (object creation order, then attach order), so a pass calls them
// as a walk over every object would, without visiting inactive objects or
// components that lack the hook. A component that leaves leaves a hole its
// return refills; holes are squeezed out between passes.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace pg {

class Component;

class FramePassList {
 public:
  void Join(Component& c, uint64_t key) {
    auto it = Find(key);
    if (it != items_.end() && it->key == key) {
      if (!it->component) --holes_;
      it->component = &c;
      return;
    }
    size_t at = static_cast<size_t>(it - items_.begin());
    items_.insert(it, Item{key, &c});
    if (walking_ && at <= cursor_) ++cursor_;  // keeps the walk on the item it was at
  }

  void Leave(const Component& c, uint64_t key) {
    auto it = Find(key);
    if (it == items_.end() || it->key != key || it->component != &c) return;
    it->component = nullptr;
    ++holes_;
  }

  // Calls fn(Component&) for each member, including those that join during the
  // walk after its place; members that leave during it are skipped.
  template <class Fn> void ForEach(Fn&& fn) {
    if (!walking_ && holes_ * 2 > items_.size()) Squeeze();
    walking_ = true;
    for (cursor_ = 0; cursor_ < items_.size(); ++cursor_)
      if (Component* c = items_[cursor_].component) fn(*c);
    walking_ = false;
  }

 private:
  struct Item {
    uint64_t key;
    Component* component;  // null: a hole
  };
  std::vector<Item>::iterator Find(uint64_t key) {
    return std::lower_bound(items_.begin(), items_.end(), key,
                            [](const Item& item, uint64_t k) { return item.key < k; });
  }
  void Squeeze() {
    std::erase_if(items_, [](const Item& item) { return item.component == nullptr; });
    holes_ = 0;
  }

  std::vector<Item> items_;
  size_t holes_ = 0;
  size_t cursor_ = 0;
  bool walking_ = false;
};

}  // namespace pg
