#pragma once
// ScriptedPointer: a pointer source for tests and headless runs. Events are written
// into frames; each input phase plays the next frame's events, an empty frame plays
// nothing. Writing starts in the frame the next input phase will play.
//   script.Press(a).NextFrame().Move(b).NextFrame().Release(b);
// With an output set, each frame's events go there instead of to the pointer: a
// window can post them as real mouse events, which reach the pointer through the
// window's event queue a frame later.
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/pointer.h"

namespace pg {

class ScriptedPointer final : public IPointerSource {
 public:
  ScriptedPointer& Press(Vec2 p) { return Add({PointerEvent::Kind::Press, p}); }
  ScriptedPointer& Move(Vec2 p) { return Add({PointerEvent::Kind::Move, p}); }
  ScriptedPointer& Release(Vec2 p) { return Add({PointerEvent::Kind::Release, p}); }
  // Press and release in one frame.
  ScriptedPointer& Tap(Vec2 p) { return Press(p).Release(p); }
  // Press at `from`, then one move per frame in equal steps, releasing at `to` in the
  // frame after the last move (frames >= 1 moves).
  ScriptedPointer& Drag(Vec2 from, Vec2 to, int frames);
  // Later events go into the following frame.
  ScriptedPointer& NextFrame();
  // `frames` frames with no events after the current one.
  ScriptedPointer& Wait(int frames);

  bool finished() const { return frames_.empty(); }
  size_t framesLeft() const { return frames_.size(); }
  void Clear() { frames_.clear(); }
  void SendTo(std::function<void(const PointerEvent&)> output) { output_ = std::move(output); }

  void Poll(Pointer& pointer) override;

 private:
  ScriptedPointer& Add(PointerEvent e);
  std::deque<std::vector<PointerEvent>> frames_;
  bool openNew_ = true;  // the next Add starts a new frame
  std::function<void(const PointerEvent&)> output_;
};

}  // namespace pg
