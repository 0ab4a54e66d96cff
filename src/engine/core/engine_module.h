#pragma once
// A platform service that joins the frame loop (input, physics, rendering, audio).
// The Engine calls every registered module at its point of the frame.

namespace pg {

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnInput() {}                  // start of frame
  virtual void OnPhysicsStep(float) {}       // each fixed step, before FixedUpdate
  virtual void OnAfterFixedUpdate() {}       // each fixed step: queued contact callbacks
  virtual void OnRender() {}                 // after LateUpdate
  virtual void OnFrameEnd() {}               // after deferred destruction
};

}  // namespace pg
