/*
 * Checks how pointer input turns into per-frame state, and how screen positions map to world
 * positions. Input comes from a ScriptedPointer or from direct Feed calls, is taken in when a
 * frame runs, and is then read by a component's Update or by the test itself. The mapping tests
 * need no frames: they call the camera mappings directly, or through the Pointer that refers to
 * one.
 */
#include "engine/input/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/scripted_pointer.h"
#include "engine/log/log.h"

namespace pg {
namespace {

constexpr float kFrame = 1.0f / 60;

// What Update saw of the pointer each frame: P pressed, H held, R released.
struct PointerReader : ComponentOf<PointerReader> {
  // Update uses this unchecked, so it must be set before the first frame runs.
  std::vector<std::string>* seen = nullptr;
  void Update() override {
    Pointer& p = Engine::Current().pointer();
    std::string s;
    // The letters have a fixed order, not the order of the input: a release followed by a press in
    // one frame still reads "PHR".
    if (p.IsPressedThisFrame()) s += "P";
    if (p.IsHeld()) s += "H";
    if (p.IsReleasedThisFrame()) s += "R";
    seen->push_back(s.empty() ? "-" : s);
  }
};

// The engine and the reader hold addresses of script and seen, so a rig must stay where it was
// built; a copy would still write to the first one's members.
struct PointerRig {
  Engine engine;
  Scene& scene = engine.CreateScene("input");
  ScriptedPointer script;
  std::vector<std::string> seen;
  PointerRig() {
    engine.pointer().SetSource(&script);
    scene.CreateObject("reader").AddComponent<PointerReader>().seen = &seen;
  }
  std::vector<std::string> Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    // Returns what was seen since the rig was built, not just during this call.
    return seen;
  }
};

struct EdgeCase {
  const char* name;
  void (*write)(ScriptedPointer&);
  std::vector<std::string> perFrame;
};

TEST(Pointer, EdgesAsUpdateSeesThemFrameByFrame) {
  // Static, so the captureless lambdas below can use it.
  static constexpr Vec2 kA{10, 20};
  // In the third case frame 1 presses, frame 2 releases and presses again and so shows both edges
  // while still held, and frame 3 releases. In the fourth, the stray release leaves no edge, and
  // the second press adds nothing to the first.
  const EdgeCase cases[] = {
      {"tap in one frame", [](ScriptedPointer& s) { s.Tap(kA); }, {"PR", "-"}},
      {"hold across frames",
       [](ScriptedPointer& s) { s.Press(kA).Wait(1).Release(kA); },
       {"PH", "H", "R", "-"}},
      {"release then press in one frame",
       [](ScriptedPointer& s) { s.Press(kA).NextFrame().Release(kA).Press(kA).NextFrame().Release(kA); },
       {"PH", "PHR", "R"}},
      {"stray release and double press",
       [](ScriptedPointer& s) { s.Release(kA).NextFrame().Press(kA).Press(kA).NextFrame().Release(kA); },
       {"-", "PH", "R"}},
      {"empty first frame", [](ScriptedPointer& s) { s.NextFrame().Tap(kA); }, {"-", "PR"}},
  };
  for (const EdgeCase& c : cases) {
    PointerRig rig;
    c.write(rig.script);
    EXPECT_EQ(rig.Run(static_cast<int>(c.perFrame.size())), c.perFrame) << c.name;
  }
}

TEST(Pointer, FrameEventsKeepTheOrderAndShowIgnoredEdgesAsMoves) {
  PointerRig rig;
  // Frame 2 gets a release and two presses. The second press comes while the pointer is already
  // down, so it is listed as a move, and its position still counts.
  rig.script.Press({1, 1}).NextFrame().Release({2, 2}).Press({3, 3}).Press({4, 4});
  rig.Run(2);
  using K = PointerEvent::Kind;
  EXPECT_EQ(rig.engine.pointer().frameEvents(),
            (std::vector<PointerEvent>{{K::Release, {2, 2}}, {K::Press, {3, 3}}, {K::Move, {4, 4}}}));
  EXPECT_EQ(rig.engine.pointer().position(), (Vec2{4, 4}));
}

TEST(Pointer, DragMovesOncePerFrameAndReleasesAtTheEnd) {
  PointerRig rig;
  // Three moves split (30, 60) into steps of (10, 20). The press takes the first frame and the
  // release a fifth one, at the end point, so the last position appears twice.
  rig.script.Drag({0, 0}, {30, 60}, 3);
  std::vector<Vec2> at;
  for (int i = 0; i < 5; ++i) {
    rig.engine.Frame(kFrame);
    at.push_back(rig.engine.pointer().position());
  }
  EXPECT_EQ(at, (std::vector<Vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"PH", "H", "H", "H", "R"}));
  EXPECT_TRUE(rig.script.finished());
}

TEST(Pointer, FeedsFromThePlatformTakeEffectAtTheNextInputPhase) {
  Engine engine;
  Pointer& p = engine.pointer();
  p.FeedPress({5, 5});
  EXPECT_FALSE(p.IsHeld());  // nothing changes until the frame reads input
  engine.Frame(kFrame);
  EXPECT_TRUE(p.IsPressedThisFrame());
  p.FeedMove({6, 7});
  // A move and a release fed between the same two frames are both taken in by the next one.
  p.FeedRelease({6, 7});
  engine.Frame(kFrame);
  EXPECT_FALSE(p.IsPressedThisFrame());
  EXPECT_TRUE(p.IsReleasedThisFrame());
  EXPECT_EQ(p.position(), (Vec2{6, 7}));
  engine.Frame(kFrame);
  EXPECT_FALSE(p.IsReleasedThisFrame());
}

TEST(ScreenMapping, OrthographicCameraMapsPixelsWithYUpBothWays) {
  // The view is centred on (2, 3) and reaches 5 units up and down, so 1920 pixels span 10 units,
  // or 192 pixels a unit. Half the width is 540 / 192 = 2.8125, which puts pixel (0, 0) at (2 -
  // 2.8125, 3 - 5).
  OrthoScreenMapping cam({2, 3}, 5, {1080, 1920});
  EXPECT_EQ(cam.ScreenToWorld({540, 960}), (Vec2{2, 3}));
  EXPECT_EQ(cam.ScreenToWorld({540, 1920}), (Vec2{2, 8}));  // top edge
  EXPECT_EQ(cam.ScreenToWorld({0, 0}), (Vec2{2 - 2.8125f, -2}));
  Vec2 w{1.25f, -0.5f};
  Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(w));
  EXPECT_NEAR(back.x, w.x, 1e-5f);
  EXPECT_NEAR(back.y, w.y, 1e-5f);
  // SDL's window points: y down, and half the pixels on a high-density screen.
  EXPECT_EQ(WindowToDrawable({0, 0}, {540, 960}, {1080, 1920}), (Vec2{0, 1920}));
  EXPECT_EQ(WindowToDrawable({270, 960}, {540, 960}, {1080, 1920}), (Vec2{540, 0}));
}

// A camera that is a component, as the renderer's will be.
struct CameraStub : ComponentOf<CameraStub>, IScreenToWorld {
  // The scaling turns (100, 200) into (1, 2), which can't be confused with the unchanged position
  // returned when there is no mapping.
  Vec2 ScreenToWorld(Vec2 s) const override { return s * 0.01f; }
  Vec2 WorldToScreen(Vec2 w) const override { return w * 100.0f; }
};

TEST(ScreenMapping, ADeadCameraReadsAsNoMappingNotAsADanglingOne) {
  // Opened before the engine exists, so the single entry expected at the end covers setup too.
  ScopedLogCapture log;
  Engine engine;
  Scene& scene = engine.CreateScene("s");
  GameObject& camObj = scene.CreateObject("camera");
  Pointer& p = engine.pointer();
  p.SetScreenToWorld(&camObj.AddComponent<CameraStub>());
  EXPECT_EQ(p.ScreenToWorld({100, 200}), (Vec2{1, 2}));
  // Takes the camera away at once, with no frame in between, so the very next read has to notice.
  scene.DestroyImmediate(camObj);
  EXPECT_FALSE(p.hasScreenToWorld());
  EXPECT_EQ(p.ScreenToWorld({100, 200}), (Vec2{100, 200}));
  EXPECT_EQ(p.ScreenToWorld({1, 2}), (Vec2{1, 2}));
  EXPECT_EQ(log.sink().entries.size(), 1u);  // warned once
}

}  // namespace
}  // namespace pg
