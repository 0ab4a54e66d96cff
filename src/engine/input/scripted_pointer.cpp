/*
 * Queues written events as a list of frames and plays one frame per Poll, to the pointer or to the
 * output when one is set. openNew_ puts off creating a frame until an event needs it, so a single
 * NextFrame at the end adds nothing to play.
 */
#include "engine/input/scripted_pointer.h"

namespace pg {

ScriptedPointer& ScriptedPointer::Add(PointerEvent e) {
  if (openNew_ || frames_.empty()) {
    frames_.emplace_back();
    openNew_ = false;
  }
  frames_.back().push_back(e);
  return *this;
}

ScriptedPointer& ScriptedPointer::NextFrame() {
  if (openNew_) frames_.emplace_back();  // an empty frame in between
  openNew_ = true;
  return *this;
}

ScriptedPointer& ScriptedPointer::Wait(int frames) {
  // Ends the current frame first: Press, Wait(2), Release plays as press, empty, empty, release.
  if (!openNew_) NextFrame();
  for (int i = 0; i < frames; ++i) frames_.emplace_back();
  openNew_ = true;
  return *this;
}

ScriptedPointer& ScriptedPointer::Drag(Vec2 from, Vec2 to, int frames) {
  if (frames < 1) frames = 1;
  Press(from);
  for (int i = 1; i <= frames; ++i) {
    NextFrame();
    // From 0 to 10 in 4 frames, the moves land on 2.5, 5, 7.5 and 10.
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  return NextFrame().Release(to);
}

void ScriptedPointer::Poll(Pointer& pointer) {
  if (frames_.empty()) return;
  std::vector<PointerEvent> frame = std::move(frames_.front());
  frames_.pop_front();
  if (frames_.empty()) openNew_ = true;
  for (const PointerEvent& e : frame) {
    if (output_) {
      output_(e);
      continue;
    }
    switch (e.kind) {
      case PointerEvent::Kind::Press:
        pointer.FeedPress(e.position);
        break;
      case PointerEvent::Kind::Move:
        pointer.FeedMove(e.position);
        break;
      case PointerEvent::Kind::Release:
        pointer.FeedRelease(e.position);
        break;
    }
  }
}

}  // namespace pg
