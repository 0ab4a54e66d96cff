#pragma once
// Mixin for components that fade everything drawn below their object (the UI's
// canvas group). The collector multiplies the alphas of all groups above a renderer.
namespace pg {

class AlphaGroup {
 public:
  virtual ~AlphaGroup() = default;
  virtual float groupAlpha() const = 0;
};

}  // namespace pg
