#pragma once
// A service that joins the frame loop (input, physics, tweens, routines, rendering,
// audio). The Engine calls every added module at each phase, in the order the
// modules were added; a module that needs a sibling finds it in the engine's
// ServiceRegistry. Adding a system never edits the frame loop itself.
//
// A frame: OnInput; per fixed step OnPhysicsStep, FixedUpdate, OnAfterFixedUpdate;
// pending Starts; OnUpdate, Update; OnLateUpdate, LateUpdate; OnRender; deferred
// destruction; OnFrameEnd.

namespace pg {

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnInput() {}             // start of frame, before any component runs
  virtual void OnPhysicsStep(float) {}  // each fixed step, before FixedUpdate
  virtual void OnAfterFixedUpdate() {}  // each fixed step: queued contact callbacks
  virtual void OnUpdate() {}            // before the components' Update (tweens)
  virtual void OnLateUpdate() {}        // after Update, before LateUpdate (routines)
  virtual void OnRender() {}            // after LateUpdate
  virtual void OnFrameEnd() {}          // after deferred destruction
};

}  // namespace pg
