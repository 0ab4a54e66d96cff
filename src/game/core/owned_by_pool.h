#pragma once
// IOwnedByPool: a pooled object that remembers the pool manager that handed it
// out, so it can return itself there. Keep the owner as a Ref<BasePool>.

namespace pg {

class BasePool;

class IOwnedByPool {
 public:
  virtual ~IOwnedByPool() = default;
  virtual void SetOwner(BasePool* owner) = 0;
};

}  // namespace pg
