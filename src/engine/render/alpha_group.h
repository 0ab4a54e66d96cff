#pragma once
// AlphaGroup: base of components that fade everything drawn below their object
// (the UI's canvas group). The collector multiplies the alphas of all enabled
// groups above a renderer, its own object's included.
#include "engine/object/component.h"
#include "engine/render/render_registry.h"

namespace pg {

class AlphaGroup : public Component {
 public:
  ~AlphaGroup() override { RenderRegistry::Leave(*this, slot_); }
  virtual float groupAlpha() const = 0;

 protected:
  void OnEnable() final {
    RenderRegistry::Enter(*this, slot_);
    OnGroupEnable();
  }
  void OnDisable() final {
    RenderRegistry::Leave(*this, slot_);
    OnGroupDisable();
  }
  virtual void OnGroupEnable() {}
  virtual void OnGroupDisable() {}

 private:
  RenderSlot slot_;
};

}  // namespace pg
