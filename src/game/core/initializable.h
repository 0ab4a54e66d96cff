#pragma once
// IInitializable: the start-up contract of a controller.

namespace pg {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Init() = 0;
};

}  // namespace pg
