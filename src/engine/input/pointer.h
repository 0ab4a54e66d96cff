#pragma once
// Pointer: the one primary pointer (mouse or first finger), read at the start of
// every frame. Positions are drawable pixels with y up. A press and a release that
// fall in the same frame are both reported, so a quick tap is never lost; IsHeld()
// is the state after the frame's last event. The platform (or a source it polls)
// feeds events; they take effect at the next frame's input phase.
#include <optional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/input/pointer_source.h"
#include "engine/input/screen_to_world.h"
#include "engine/object/handle.h"
#include "engine/service/engine_module.h"

namespace pg {

class Pointer final : public EngineModule {
 public:
  bool IsHeld() const { return held_; }
  bool IsPressedThisFrame() const { return pressed_; }
  bool IsReleasedThisFrame() const { return released_; }
  Vec2 position() const { return position_; }
  // This frame's events in the order they happened (tells a release-then-press
  // from a press-then-release); ignored presses and releases appear as moves.
  const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }

  // Feeding, from the window's event pump or a source's Poll. A press while held
  // and a release while not held only move the pointer.
  void FeedPress(Vec2 position) { pending_.push_back({PointerEvent::Kind::Press, position}); }
  void FeedMove(Vec2 position) { pending_.push_back({PointerEvent::Kind::Move, position}); }
  void FeedRelease(Vec2 position) { pending_.push_back({PointerEvent::Kind::Release, position}); }

  // Polled first in every input phase; not owned, null for none.
  void SetSource(IPointerSource* source) { source_ = source; }
  IPointerSource* source() const { return source_; }

  // The camera mapping; not owned. When it is an engine object it reads as unset
  // once that object dies.
  void SetScreenToWorld(const IScreenToWorld* mapping);
  bool hasScreenToWorld() const;
  // Without a mapping the point comes back unchanged (and a warning is logged once).
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldPosition() const { return ScreenToWorld(position_); }
  // The reverse mapping; none without a mapping.
  std::optional<Vec2> WorldToScreen(Vec2 world) const;

  void OnInput() override;

 private:
  const IScreenToWorld* mapping() const;

  bool held_ = false, pressed_ = false, released_ = false;
  Vec2 position_;
  std::vector<PointerEvent> pending_;
  std::vector<PointerEvent> incoming_;
  std::vector<PointerEvent> frameEvents_;
  IPointerSource* source_ = nullptr;
  const IScreenToWorld* mapping_ = nullptr;
  Handle mappingHandle_{};
  bool mappingIsObject_ = false;
  mutable bool warnedNoMapping_ = false;
};

// Converts an SDL-style window point (points, y down) to drawable pixels with y up;
// the drawable can be larger than the window on high-density screens.
Vec2 WindowToDrawable(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize);

}  // namespace pg
