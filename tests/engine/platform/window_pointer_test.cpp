#include "engine/platform/window_pointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace pg {
namespace {

using Kind = WindowPointerEvent::Kind;

// Window points are y down; the pointer's are y up.
Vec2 Up(Vec2 window) { return {window.x, static_cast<float>(Screen::height()) - window.y}; }

TEST(PrimaryPointerFeedTest, OnlyTheFirstPointerDownDrivesThePointerUntilItLifts) {
  Pointer pointer;
  PrimaryPointerFeed feed;
  const Vec2 a{100, 200}, b{400, 500}, c{150, 250}, d{300, 300};
  // Finger 2 comes and goes under finger 1, then the mouse moves under it; once
  // finger 1 lifts, finger 2 may take over.
  const std::vector<WindowPointerEvent> events = {
      {Kind::Down, a, 1}, {Kind::Down, b, 2}, {Kind::Move, b, 2}, {Kind::Up, b, 2},
      {Kind::Move, a, 0}, {Kind::Move, c, 1}, {Kind::Up, c, 1},   {Kind::Down, d, 2},
  };
  for (const WindowPointerEvent& e : events) feed.Feed(e, pointer);
  pointer.OnInput();
  const std::vector<PointerEvent> expected = {{PointerEvent::Kind::Press, Up(a)},
                                              {PointerEvent::Kind::Move, Up(c)},
                                              {PointerEvent::Kind::Release, Up(c)},
                                              {PointerEvent::Kind::Press, Up(d)}};
  EXPECT_EQ(pointer.frameEvents(), expected);
  EXPECT_TRUE(pointer.IsHeld());
}

}  // namespace
}  // namespace pg
