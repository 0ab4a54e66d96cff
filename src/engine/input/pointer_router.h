#pragma once
// PointerRouter: hands each press of the frame to the UI first; only a press the UI
// does not take reaches the world's handlers. The gesture stays with whoever took
// its press until the release, so a drag that starts on a button never lifts a
// building and a board drag that wanders over a button never clicks it. Runs just
// before the components' Update, after the pointer has read the frame's events.
#include <vector>

#include "engine/input/world_pointer.h"
#include "engine/service/engine_module.h"

namespace pg {

class Pointer;

// The UI side of routing (the UI module implements it). Positions: screen pixels, y up.
class IPointerLayer {
 public:
  virtual ~IPointerLayer() = default;
  // True when a UI target (or a blocker) is under the point: the UI owns the gesture.
  virtual bool Press(Vec2 position) = 0;
  // Every move; `owned` while the UI owns a held gesture (drags), else hover only.
  virtual void Move(Vec2 position, bool owned) = 0;
  // The release of a gesture the UI owns.
  virtual void Release(Vec2 position) = 0;
};

class PointerRouter final : public EngineModule {
 public:
  explicit PointerRouter(Pointer& pointer) : pointer_(pointer) {}

  // Not owned; null for none (every press then goes to the world).
  void SetLayer(IPointerLayer* layer) { layer_ = layer; }
  IPointerLayer* layer() const { return layer_; }
  // Not owned; called in the order added. Remove before the handler dies.
  void AddWorldHandler(IWorldPointerHandler& handler);
  void RemoveWorldHandler(IWorldPointerHandler& handler);

  // True while the UI owns the held gesture.
  bool uiOwnsGesture() const { return uiGesture_; }
  // The world's view of the last routed frame.
  const WorldPointerFrame& worldFrame() const { return world_; }

  // Routes the pointer's events of this frame.
  void Route();
  void OnUpdate() override { Route(); }

 private:
  Pointer& pointer_;
  IPointerLayer* layer_ = nullptr;
  std::vector<IWorldPointerHandler*> handlers_;
  WorldPointerFrame world_;
  bool uiGesture_ = false, worldGesture_ = false;
};

}  // namespace pg
