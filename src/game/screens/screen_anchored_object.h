#pragma once
// ScreenAnchoredObject: keeps a world object under the centre of a UI rectangle of
// a screen canvas, seen through the main camera, so models standing in the scene
// line up with the screen laid out around them at any window size.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class RectTransform;

class ScreenAnchoredObject final : public ComponentOf<ScreenAnchoredObject> {
 public:
  Ref<RectTransform> anchor;  // scene value

 protected:
  void LateUpdate() override;
};

}  // namespace pg
