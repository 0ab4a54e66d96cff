/*
 * Checks that the values given to a Background are limited, stored and handed to its shader as
 * expected. A test calls setters on the one Background of the fixture, then reads either the
 * getters or the material's properties by name. No frame runs between a setter and its check, so
 * the material has to be current as soon as it is asked for. Within a test the steps build on each
 * other: later expectations depend on values and switches set further up.
 */
#include "game/ui/background.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "common/ui_fixture.h"
#include "engine/render/material.h"

namespace pg {
namespace {

class BackgroundTest : public test::UiFixture {
 protected:
  BackgroundTest() : bg(Box("Card", {300, 300}, {400, 200}).gameObject().AddComponent<Background>()) {}
  const Material& M() { return bg.GetMaterial(); }
  Vec4 V(const char* name) { return M().GetVector(name); }
  // The fallback of -99 is a value no test expects, so a property that is absent can't pass for a
  // real 0.
  float F(const char* name) { return M().GetFloat(name, -99); }
  Background& bg;
};

// One row of the clamp table: a setter call with an out-of-range value, the getter to read
// afterwards and the limit it should give. Integer sizes are cast to float so that all rows share
// one reader type.
struct ClampCase {
  const char* name;
  std::function<void(Background&)> set;
  std::function<float(const Background&)> read;
  float expected;
};

TEST_F(BackgroundTest, SettersClampTheirValues) {
  // The gradient scale is the one lower limit here that isn't a round number: 0 becomes 0.02, so
  // the scale can't reach zero. The rotation is limited on both sides, 120 to 90 and -100 to -90.
  const ClampCase cases[] = {
      {"radius above", [](Background& b) { b.SetRadiusUniform(200); }, [](auto& b) { return b.RadiusUniform(); }, 120},
      {"radius below", [](Background& b) { b.SetRadiusUniform(-4); }, [](auto& b) { return b.RadiusUniform(); }, 0},
      {"outline above", [](Background& b) { b.SetOutlineUniform(25); }, [](auto& b) { return b.OutlineUniform(); }, 20},
      {"highlight below", [](Background& b) { b.SetHighlightSize(-3); },
       [](auto& b) { return static_cast<float>(b.HighlightSize()); }, 0},
      {"shadow below", [](Background& b) { b.SetShadowSize(-1); },
       [](auto& b) { return static_cast<float>(b.ShadowSize()); }, 0},
      {"inner shadow below", [](Background& b) { b.SetInnerShadowSize(-2); },
       [](auto& b) { return b.InnerShadowSize(); }, 0},
      {"choke above", [](Background& b) { b.SetInnerShadowChoke(2); }, [](auto& b) { return b.InnerShadowChoke(); }, 1},
      {"gradient position below", [](Background& b) { b.SetGradientPosition(-3); },
       [](auto& b) { return b.GradientPosition(); }, -1},
      {"gradient scale below", [](Background& b) { b.SetGradientScale(0); },
       [](auto& b) { return b.GradientScale(); }, 0.02f},
      {"pattern rotation above", [](Background& b) { b.SetPatternRotation(120); },
       [](auto& b) { return b.PatternRotation(); }, 90},
      {"pattern rotation below", [](Background& b) { b.SetPatternRotation(-100); },
       [](auto& b) { return b.PatternRotation(); }, -90},
      {"distort strength below", [](Background& b) { b.SetDistortStrength(-1); },
       [](auto& b) { return b.DistortStrength(); }, 0},
  };
  for (const ClampCase& c : cases) {
    c.set(bg);
    EXPECT_FLOAT_EQ(c.read(bg), c.expected) << c.name;
  }
}

TEST_F(BackgroundTest, TheUniformRadiusFeedsEveryCornerUntilFourWayIsOn) {
  bg.SetRadiusUniform(200);
  EXPECT_EQ(bg.Radius4(), (Vec4{120, 120, 120, 120}));
  EXPECT_EQ(V("_Radius"), (Vec4{120, 120, 120, 120}));
  bg.SetUse4WayCornerRadius(true);
  // Each corner is clamped by itself to the range 0 to 120: -5 becomes 0 and 150 becomes 120,
  // while 30 and 10 pass unchanged.
  bg.SetRadius4({-5, 30, 150, 10});
  EXPECT_EQ(bg.Radius4(), (Vec4{0, 30, 120, 10}));
  EXPECT_EQ(V("_Radius"), (Vec4{0, 30, 120, 10}));
  bg.SetRadiusUniform(40);
  EXPECT_EQ(V("_Radius"), (Vec4{0, 30, 120, 10})) << "four-way corners keep their own radii";
  // The 40 set while four-way was on was kept, and now replaces all four corners, in the getter as
  // well as in the material.
  bg.SetUse4WayCornerRadius(false);
  EXPECT_EQ(bg.Radius4(), (Vec4{40, 40, 40, 40}));
  EXPECT_EQ(V("_Radius"), (Vec4{40, 40, 40, 40}));
}

TEST_F(BackgroundTest, TheOutlineIsPushedAsZerosWhileOffAndAsItsWidthsWhileOn) {
  bg.SetUse4WayOutline(true);
  bg.SetOutline4({2, 4, 6, 8});
  // Switching the outline off hides the widths without losing them: the same 2, 4, 6, 8 return
  // when it is switched on. The highlight and shadow sizes behave differently, as the next test
  // shows.
  bg.SetEnableOutline(false);
  EXPECT_EQ(V("_Outline"), (Vec4{0, 0, 0, 0}));
  bg.SetEnableOutline(true);
  EXPECT_EQ(V("_Outline"), (Vec4{2, 4, 6, 8}));
  bg.SetUse4WayOutline(false);
  EXPECT_EQ(V("_Outline"), (Vec4{6, 6, 6, 6})) << "the uniform width, four times";
}

TEST_F(BackgroundTest, TurningABandOffZeroesItsSizeForGood) {
  // Switching off writes 0 into the stored size itself, so switching on again has no earlier size
  // to bring back.
  bg.SetEnableHighlight(false);
  EXPECT_EQ(bg.HighlightSize(), 0);
  EXPECT_FLOAT_EQ(F("_HighlightH"), 0);
  bg.SetEnableHighlight(true);
  EXPECT_EQ(bg.HighlightSize(), 0) << "until it is set again";
  bg.SetHighlightSize(10);
  EXPECT_FLOAT_EQ(F("_HighlightH"), 10);
  bg.SetEnableShadow(false);
  EXPECT_EQ(bg.ShadowSize(), 0);
  EXPECT_FLOAT_EQ(F("_ShadowH"), 0);
}

TEST_F(BackgroundTest, GradientPatternScrollAndOffsetsArePackedForTheShader) {
  EXPECT_FLOAT_EQ(F("_UseGradient"), 0);
  bg.SetEnableGradient(true);
  bg.SetGradientPosition(0.25f);
  bg.SetGradientScale(0);
  // The first two numbers are the direction, (0, 1) before any is chosen and (1, 0) for
  // horizontal; then come the position and the scale, raised from 0 to 0.02.
  EXPECT_EQ(V("_GradientParams"), (Vec4{0, 1, 0.25f, 0.02f}));
  bg.SetDirection(Background::GradientDir::Horizontal);
  EXPECT_EQ(V("_GradientParams"), (Vec4{1, 0, 0.25f, 0.02f}));
  EXPECT_FLOAT_EQ(F("_UseGradient"), 1);

  bg.SetPatternRotation(45);
  // The setter takes degrees and the shader gets radians, so 45 becomes a quarter of pi.
  EXPECT_FLOAT_EQ(F("_PatternRot"), std::numbers::pi_v<float> / 4);
  bg.SetPatternTiling({3, 5});
  bg.SetPatternOffset({0.5f, 0.25f});
  EXPECT_EQ(V("_PatternST"), (Vec4{3, 3, 0.5f, 0.25f})) << "one tiling for both axes";
  bg.SetPerAxisTiling(true);
  EXPECT_EQ(V("_PatternST"), (Vec4{3, 5, 0.5f, 0.25f}));

  bg.SetScrollSpeed(0.3f);
  bg.SetEnableScrollX(true);
  // The shared speed goes only to the axes that are enabled, so y stays 0 until its own switch is
  // set.
  EXPECT_EQ(V("_PatternScrollSpeed"), (Vec4{0.3f, 0, 0, 0}));
  bg.SetSplitScrollSpeed(true);
  bg.SetScrollSpeedXY({0.7f, 0.9f});
  bg.SetEnableScrollY(true);
  EXPECT_EQ(V("_PatternScrollSpeed"), (Vec4{0.7f, 0.9f, 0, 0}));

  bg.SetDistortScrollSpeed(0.4f);
  bg.SetDistortScrollY(true);
  // The distortion speed is passed on even while distortion is off; the keyword alone follows
  // SetEnableDistort.
  EXPECT_EQ(V("_DistortScrollSpeed"), (Vec4{0, 0.4f, 0, 0}));
  EXPECT_FALSE(M().IsKeywordEnabled("USE_DISTORT"));
  bg.SetEnableDistort(true);
  EXPECT_TRUE(M().IsKeywordEnabled("USE_DISTORT"));

  bg.SetCornerOffset({10, 20, 30, 40});
  EXPECT_EQ(V("_CornerOffset"), (Vec4{0, 0, 0, 0})) << "offsets count only while enabled";
  bg.SetEnableCornerOffset(true);
  EXPECT_EQ(V("_CornerOffset"), (Vec4{10, 20, 30, 40}));
}

TEST_F(BackgroundTest, EachCopyDrawsWithAMaterialOfItsOwn) {
  bg.SetFillColor({1, 0, 0, 1});
  Background* copy = scene.Instantiate(bg, &canvasObject);
  ASSERT_NE(copy, nullptr);
  // Recolouring the copy is the real check: with a shared material the first card would turn blue
  // too.
  copy->SetFillColor({0, 0, 1, 1});
  EXPECT_NE(copy->material, bg.material);
  EXPECT_EQ(bg.material->shader(), "UI/Background");
  EXPECT_EQ(bg.material->GetColor("_FillColor"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(copy->material->GetColor("_FillColor"), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace pg
