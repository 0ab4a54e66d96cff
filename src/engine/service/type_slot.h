#pragma once
// TypeSlot<Family>::Of<T>(): a dense index for each type, numbered per family in
// order of first use, so a table of one entry per type can be a plain vector.
#include <atomic>
#include <cstddef>

namespace pg {

template <class Family>
class TypeSlot {
 public:
  template <class T> static size_t Of() {
    static const size_t slot = next_++;
    return slot;
  }

 private:
  static inline std::atomic<size_t> next_{0};
};

}  // namespace pg
