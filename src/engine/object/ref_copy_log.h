#pragma once
// CopyLog: while Instantiate copies a template's components, every Ref constructed
// or assigned is noted here (and forgotten again if it dies first), so that once the
// whole copy exists each one naming an object of the template can be pointed at
// that object's copy, wherever it is held. Internal to the object folder.
#include <vector>

#include "engine/object/ref.h"

namespace pg::ref_detail {

class CopyLog {
 public:
  void Note(void* ref, Remap remap) { entries_.push_back({ref, remap}); }
  void Forget(const void* ref);
  void RemapAll(const CloneMap& map) const;

 private:
  struct Entry {
    void* ref;
    Remap remap;
  };
  std::vector<Entry> entries_;
};

// Makes `log` the thread's active log for its lifetime.
class CopyLogScope {
 public:
  explicit CopyLogScope(CopyLog& log) : previous_(activeCopyLog) { activeCopyLog = &log; }
  ~CopyLogScope() { activeCopyLog = previous_; }
  CopyLogScope(const CopyLogScope&) = delete;
  CopyLogScope& operator=(const CopyLogScope&) = delete;

 private:
  CopyLog* previous_;
};

}  // namespace pg::ref_detail
