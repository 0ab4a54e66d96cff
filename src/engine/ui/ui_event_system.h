#pragma once
// UiEventSystem: turns the gestures the router gives the UI into pointer events
// for components (pointer_handlers.h). It remembers, per gesture, the press, click
// and drag targets found at the press, and the hovered object for enter and exit.
// Targets are held by handle: one destroyed mid-gesture just gets no more events.
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"

namespace pg {

class UiEventSystem {
 public:
  // Finds the topmost target at a screen point.
  using RaycastFn = std::function<std::optional<UiHit>(Vec2 screen)>;
  explicit UiEventSystem(RaycastFn raycast) : raycast_(std::move(raycast)) {}

  float dragThreshold = 10;  // screen pixels moved before a press becomes a drag

  // True when the press hit a UI target (taken, even when it is not interactable).
  bool Press(Vec2 screen);
  void Move(Vec2 screen, bool held);
  void Release(Vec2 screen);

  // The object under the pointer as of its last event, or null.
  GameObject* hovered() const;

 private:
  void UpdateHover(Vec2 screen, const std::optional<UiHit>& hit);
  PointerEventData Data(Vec2 screen, const std::optional<UiHit>& hit) const;

  RaycastFn raycast_;
  bool pressed_ = false;
  Ref<GameObject> pressTarget_, clickTarget_, dragTarget_;
  Vec2 pressPosition_, lastPosition_;
  bool dragging_ = false;
  std::vector<Ref<GameObject>> hoverChain_;  // the hovered object and its parents, innermost first
};

}  // namespace pg
