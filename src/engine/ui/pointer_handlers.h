#pragma once
// The pointer events the UI sends to components. A component takes an event by
// implementing its interface; the event goes to the nearest object, from the hit
// target up through its parents, with an enabled component that takes it (so a
// press on a list item's label reaches the item's button, and a drag on it reaches
// the scroll view). Down, click and the drag events go to the targets found at
// the press; a click needs the release over the same click target and no drag in
// between; enter and exit follow the topmost target under the pointer.
#include "engine/math/vec.h"

namespace pg {

class GameObject;

struct PointerEventData {
  Vec2 position;       // screen pixels, y up
  Vec2 pressPosition;  // where the gesture went down
  Vec2 delta;          // since the previous event of the gesture
  bool dragging = false;
  GameObject* hit = nullptr;  // the topmost raycast target under the pointer, if any
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};

}  // namespace pg
