/*
 * Tests how CameraController fits the view to the screen and shakes it through a CameraNoise. Rig
 * builds the controller with its camera and starts it, so the screen size has to be set before
 * that call. A shake raises the gains of the noise and later returns them to 0, and the tests
 * measure its length by counting frames. The last test checks the conversion between screen and
 * world points.
 */
#include "game/effects/camera_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "engine/platform/screen.h"

namespace pg {
namespace {

// Runs a call inside the next frame's Update, the way a wall hit reaches the camera.
struct DuringUpdate : ComponentOf<DuringUpdate> {
  std::function<void()> call;
  void Update() override {
    // The call is moved out before it runs. A moved-from std::function has no guaranteed state, so
    // the member is then emptied explicitly to keep the call from running again next frame.
    if (auto c = std::move(call)) c();
    call = nullptr;
  }
};

class CameraControllerTest : public test::SceneFixture {
 protected:
  // The rig stays inactive until camera and noise are in place. Without noise the pointer stays
  // null, and FramesUntilStill must not be used.
  CameraController& Rig(bool withNoise = true, bool orthographic = true) {
    GameObject& rig = CreateInactive("CameraController");
    auto& c = rig.AddComponent<CameraController>();
    GameObject& camObj = scene.CreateObject("Main Camera", &rig);
    camera = &camObj.AddComponent<Camera>();
    camera->orthographic = orthographic;
    if (withNoise) noise = &camObj.AddComponent<CameraNoise>();
    rig.SetActive(true);
    c.Init();
    // One hook serves the whole test, even when Rig is called several times.
    if (!hook) hook = &scene.CreateObject("hook").AddComponent<DuringUpdate>();
    return c;
  }
  // Frames from the one that shakes (counted) until the shake has ended.
  int ShakeFrames(std::function<void()> shake) {
    hook->call = std::move(shake);
    RunFrames();
    // The 1 stands for the frame just run, in which the shake began.
    return 1 + FramesUntilStill(*CameraController::Instance());
  }
  // The screen size is global and would otherwise carry over into the next test.
  void TearDown() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
  // Frames until the shake has ended, with its gains back at 0.
  int FramesUntilStill(CameraController& c) {
    // The limit of 1000 frames turns a shake that never ends into failed checks instead of a hang.
    int frames = 0;
    while (c.isShaking() && frames < 1000) RunFrames(), ++frames;
    EXPECT_EQ(noise->amplitudeGain, 0);
    EXPECT_EQ(noise->frequencyGain, 0);
    return frames;
  }
  Camera* camera = nullptr;
  CameraNoise* noise = nullptr;
  DuringUpdate* hook = nullptr;
};

TEST_F(CameraControllerTest, FitShowsTheWholeReferenceWidthOnNarrowScreensAndHeightOnWideOnes) {
  struct Case {
    int w, h;
    float size;
  };
  // The size is the larger of 14.34 and 6.6 divided by width over height. For 1080x2400 the ratio
  // is 0.45, which gives 14.67; for 1536x2048 it is 0.75, which gives only 8.8, so 14.34 holds.
  const Case cases[] = {
      {1080, 2400, 6.6f / 0.45f}, {1536, 2048, 14.34f}, {1320, 2868, 14.34f}, {660, 1434, 14.34f}};
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    CameraController& controller = Rig();
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3f) << c.w << "x" << c.h;
    // Removed at once, so that the next case starts without a controller from this one.
    scene.DestroyImmediate(controller.gameObject());
  }
}

TEST_F(CameraControllerTest, PerspectiveCameraIsLeftAlone) {
  Screen::SetSize(1080, 2400);
  Rig(true, false);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

TEST_F(CameraControllerTest, ShakeRaisesTheGainsForItsDurationAndANewHitRestartsIt) {
  CameraController& c = Rig();
  RunFrames();
  c.Shake();
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 2);
  RunFrames(5);  // 0.1 s after the first hit, a second one with other gains
  // It ends 0.3 s after the second hit (within the frame that float sums of the
  // frame steps may add), not 0.2 s after it.
  int frames = ShakeFrames([&] {
    // Without a restart the first shake would end about 0.2 s from here, outside the tolerance of
    // one frame.
    c.Shake(3, 4, 0.3f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3);
  });
  EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.3f, kFrame + 1e-4f);
}

TEST_F(CameraControllerTest, ShakeRunsOnScaledTimeSoAFasterGameShortensIt) {
  CameraController& c = Rig();
  // The default shake lasts 0.3 s of game time, which at six times the speed is 0.05 s of real
  // time.
  engine.time().SetTimeScale(6);
  int frames = ShakeFrames([&] { c.Shake(); });
  EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.05f, kFrame + 1e-4f);  // real time
}

TEST_F(CameraControllerTest, CameraWithoutNoiseStageNeverShakesAndLogsNothing) {
  CameraController& c = Rig(false);
  ScopedLogCapture log;
  c.Shake();
  RunFrames(30);
  EXPECT_FALSE(c.isShaking());
  EXPECT_TRUE(log.sink().entries.empty());
}

TEST_F(CameraControllerTest, NoiseMovesTheViewOnlyWhileGainsAreUp) {
  CameraController& c = Rig();
  RunFrames(2);
  EXPECT_EQ(camera->ViewCenter(), (Vec2{0, 0}));
  c.Shake();
  float largest = 0;
  for (int i = 0; i < 15; ++i) {
    RunFrames();
    largest = std::max(largest, camera->ViewCenter().Magnitude());
  }
  EXPECT_GT(largest, 0.01f);
  EXPECT_LE(largest, noise->amplitude * 1.2f * 1.5f);
  // With the 15 frames above this makes 25, or 0.5 s, well past the 0.3 s of the shake.
  RunFrames(10);
  EXPECT_EQ(camera->ViewCenter(), (Vec2{0, 0}));
}

TEST_F(CameraControllerTest, ScreenPointsMapToTheWorldAndBack) {
  Screen::SetSize(540, 1174);
  CameraController& c = Rig();
  (void)c;
  camera->transform().SetPosition({2, 3, 0});
  Vec2 centre = camera->ScreenToWorldPoint({270, 587});
  EXPECT_NEAR(centre.x, 2, 1e-4f);
  EXPECT_NEAR(centre.y, 3, 1e-4f);
  Vec2 topLeft = camera->ScreenToWorldPoint({0, 0});
  // Screen y grows downwards, so row 0 is the upper edge, one orthographicSize above the centre.
  EXPECT_NEAR(topLeft.y, 3 + camera->orthographicSize, 1e-4f);
  Vec2 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint({100, 900}));
  EXPECT_NEAR(back.x, 100, 1e-2f);
  EXPECT_NEAR(back.y, 900, 1e-2f);
}

}  // namespace
}  // namespace pg
