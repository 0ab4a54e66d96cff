/*
 * Drags a slider past the end of its track and checks the value, the change events and the width
 * of the fill, then sets the value from code and finally turns the pointer off.
 */
#include "engine/ui/ui_slider.h"

#include <gtest/gtest.h>

#include "common/ui_fixture.h"

namespace pg::test {
namespace {

TEST_F(UiFixture, ASliderFollowsThePointerAndDrivesItsFill) {
  UiImage& track = ImageBox("track", {300, 300}, {400, 40});  // x 100..500
  UiSlider& slider = track.gameObject().AddComponent<UiSlider>();
  slider.minValue = 10, slider.maxValue = 20;
  RectTransform& fill = Box("fill", {}, {}, &track.gameObject());
  fill.Stretch();
  slider.fillRect = &fill;
  std::vector<float> heard;
  slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });

  script.Press({200, 300})
      .NextFrame()
      .Move({400, 300})
      .NextFrame()
      .Move({900, 300})
      .NextFrame()
      .Release({900, 300});
  while (!script.finished()) RunFrames();
  ASSERT_EQ(heard.size(), 3u);
  // (200 - 100) / 400 is a quarter of the track, so 10 + 0.25 * 10. The release repeats the last
  // position and adds no fourth event.
  EXPECT_FLOAT_EQ(heard[0], 12.5f);
  EXPECT_FLOAT_EQ(heard[1], 17.5f);
  EXPECT_FLOAT_EQ(heard[2], 20);  // clamped at the end of the track
  RunFrames();
  EXPECT_EQ(fill.rect().size.x, 400);

  slider.SetValueWithoutNotify(12);
  RunFrames();
  EXPECT_EQ(heard.size(), 3u);
  // (12 - 10) / 10 of the 400 wide track.
  EXPECT_NEAR(fill.rect().size.x, 80, 1e-3f);

  // A bar shows a value and ignores the pointer.
  slider.interactable = false;
  // With interactable on, this tap would give 18.75.
  script.Tap({450, 300});
  RunFrames(2);
  EXPECT_EQ(slider.value(), 12);
}

}  // namespace
}  // namespace pg::test
