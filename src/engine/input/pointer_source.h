#pragma once
// IPointerSource: something that produces pointer events (the window's mouse, a
// script). The Pointer polls its source at the start of every frame; the source
// answers by calling the pointer's Feed methods.
namespace pg {

class Pointer;

class IPointerSource {
 public:
  virtual ~IPointerSource() = default;
  virtual void Poll(Pointer& pointer) = 0;
};

}  // namespace pg
