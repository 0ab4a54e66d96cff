// The cosmetic clip-event relays: the sway of an enemy's sprite and its eyes,
// called directly and through the clip-event operations the game registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/scene_fixture.h"
#include "engine/anim/anim_operations.h"
#include "engine/log/log.h"
#include "game/enemies/eye_toggler.h"
#include "game/enemies/sway_toggler.h"
#include "game/scene/enemy_relay_operations.h"

namespace pg {
namespace {

class RelayTest : public test::SceneFixture {
 protected:
  // The clip-event names have to be registered before a test calls them, since operations.Call
  // finds the relay's method by its string.
  RelayTest() { RegisterEnemyRelayOperations(operations); }

  // Signed z angle in degrees, -180..180.
  static float ZAngle(const Transform& t) {
    // Angles above 180 are read as turns the other way: 353 becomes -7, so a sway to the left
    // compares as a negative tilt.
    float z = t.localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  ScopedLogCapture capture;
  AnimOperations operations;
};

TEST_F(RelayTest, SwayTiltsAndShrinksTheParentThenReturnsIt) {
  struct Row {
    const char* what;
    bool isBoss;
    const char* operation;
    float angle, scale, swayTime;
  };
  for (Row r : {Row{"right", false, "SwayToggler.SwayToRight", 7, 0.9f, 0.3f},
                Row{"left", false, "SwayToggler.SwayToLeft", -7, 0.9f, 0.3f},
                Row{"boss right", true, "SwayToggler.SwayToRight", 4, 0.95f, 0.25f}}) {
    SCOPED_TRACE(r.what);
    // Each row gets a fresh body and relay, so no tilt or scale left by the row before can reach
    // this measurement.
    GameObject& body = scene.CreateObject("Body");
    GameObject& relay = scene.CreateObject("Sway", &body);
    relay.AddComponent<SwayToggler>().isBoss = r.isBoss;
    // The call names the body although the SwayToggler sits on its child, so this also covers
    // finding the component below the given object.
    operations.Call(r.operation, body, {});

    float extremeAngle = 0, lowestScale = 1, timeOfExtreme = 0;
    // The frames have to cover the whole sway out and back, because the last two checks expect the
    // body upright and at full scale.
    for (int frame = 1; frame <= 60; ++frame) {
      RunFrames();
      const float a = ZAngle(body.transform());
      // The strict comparison keeps the first frame that reached the widest tilt, so a pause at
      // the extreme does not push its time later.
      if (std::abs(a) > std::abs(extremeAngle)) extremeAngle = a, timeOfExtreme = frame * kFrame;
      lowestScale = std::min(lowestScale, body.transform().localScale().x);
    }
    // The tolerances accept a spread around each target: for the first row any extreme from 5.4 to
    // 8.6 degrees passes.
    EXPECT_NEAR(extremeAngle, r.angle, 1.5f + 0.1f);
    EXPECT_NEAR(lowestScale, r.scale, 0.015f + 0.002f);
    EXPECT_NEAR(timeOfExtreme, r.swayTime, 0.05f + 2 * kFrame);
    EXPECT_NEAR(ZAngle(body.transform()), 0, 1e-3f) << "upright again after the return";
    EXPECT_NEAR(body.transform().localScale().x, 1, 1e-4f);
  }
}

TEST_F(RelayTest, SwayWithoutParentWarnsAndDoesNothing) {
  GameObject& lone = scene.CreateObject("Lone");
  lone.AddComponent<SwayToggler>().SwayToRight();
  RunFrames(10);
  EXPECT_TRUE(capture.sink().Contains("SwayToggler: No parent to apply sway to."));
  EXPECT_NEAR(ZAngle(lone.transform()), 0, 1e-4f);
}

TEST_F(RelayTest, ToggleEyeShowsOnlyTheChosenEye) {
  GameObject& head = scene.CreateObject("Head");
  EyeToggler& toggler = head.AddComponent<EyeToggler>();
  for (const char* name : {"Open", "Half", "Shut"})
    toggler.eyes.emplace_back(&scene.CreateObject(name, &head));
  auto shown = [&] {
    std::vector<bool> out;
    for (auto& eye : toggler.eyes) out.push_back(eye->activeSelf());
    return out;
  };
  // Index 1 is passed as the event's argument and must show "Half" while hiding the other two.
  operations.Call("EyeToggler.ToggleEye", head, 1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  toggler.ToggleEye(0);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  // Index 3 is one past the last of the three eyes: no eye matches it, so all of them are hidden
  // and nothing fails.
  toggler.ToggleEye(3);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  operations.Call("EyeToggler.ToggleEye", head, {});  // no index: left alone
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace pg
