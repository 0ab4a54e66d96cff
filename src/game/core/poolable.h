#pragma once
// IPoolable: an object kept by an ObjectPool. OnExitPool runs when the pool hands
// it out (it activates and resets itself); OnEnterPool when it is taken back (it
// cleans up; the pool deactivates it afterwards).

namespace pg {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnExitPool() = 0;
  virtual void OnEnterPool() = 0;
};

}  // namespace pg
