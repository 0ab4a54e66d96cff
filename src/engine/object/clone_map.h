#pragma once
// CloneMap: which copy Instantiate made of each object and component of a template.
#include <unordered_map>

#include "engine/object/object.h"

namespace pg {

class CloneMap {
 public:
  void Add(const Object* from, Object* to) { map_[from] = to; }
  Object* Find(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace pg
