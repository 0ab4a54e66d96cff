/*
 * Draws small scenes through the real renderer and checks single pixels at world positions, along
 * with the number of draw calls. The fixture supplies the engine and renderer; SetUp adds a scene
 * with a tagged camera and a blue background, so blue means that nothing was drawn there.
 */
#include <gtest/gtest.h>

#include "common/gl_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/shader_library.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace pg {
namespace {

class RendererGl : public test::GlFixture {
 protected:
  void SetUp() override {
    test::GlFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so without this line the code
    // below would go on to use the engine.
    if (IsSkipped()) return;
    scene = &engine->CreateScene("test");
    GameObject& camObj = scene->CreateObject("Camera");
    camObj.SetTag("MainCamera");
    Camera& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 10;
    cam.backgroundColor = {0, 0, 1, 1};
  }
  Scene* scene = nullptr;
};

TEST_F(RendererGl, LaterLayersDrawOverEarlierOnesAndTheBackgroundShowsElsewhere) {
  GameObject& a = scene->CreateObject("red");
  auto& red = a.AddComponent<ShapeRenderer>();
  red.size = {4, 4};
  red.color = {1, 0, 0, 1};
  // Red is created first but has the higher order, so only sorting can put it on top. Red spans x
  // from -2 to 2 and green from -1 to 3: they overlap at 0.5, and 2.5 is green alone.
  red.sortingOrder = 2;
  GameObject& b = scene->CreateObject("green");
  b.transform().SetPosition({1, 0, 0});
  auto& green = b.AddComponent<ShapeRenderer>();
  green.size = {4, 4};
  green.color = {0, 1, 0, 1};
  green.sortingOrder = 1;
  RenderFrame();
  EXPECT_TRUE(test::Near(PixelAtWorld({0.5f, 0}), {255, 0, 0}));
  EXPECT_TRUE(test::Near(PixelAtWorld({2.5f, 0}), {0, 255, 0}));
  EXPECT_TRUE(test::Near(PixelAtWorld({-4, 6}), {0, 0, 255}));
  EXPECT_EQ(render->stats().drawCalls, 1);
}

TEST_F(RendererGl, MaterialUniformsAndKeywordsReachItsShader) {
  // Paints _Tint where the keyword is on, else a fixed red.
  ShaderSource flat = *ShaderLibrary::Find(Material::kDefaultShader);
  // Only the fragment stage is replaced; the rest of the copied source stays that of the default
  // shader.
  flat.fragment = R"(
in vec4 vColor;
uniform vec4 _Tint;
uniform float _Strength;
out vec4 fragColor;
void main() {
#ifdef USE_TINT
  fragColor = vec4(_Tint.rgb * _Strength, 1.0);
#else
  fragColor = vec4(1.0, 0.0, 0.0, 1.0);
#endif
})";
  ShaderLibrary::Register("Test/Flat", flat);
  auto material = std::make_shared<Material>("Test/Flat");
  // Set before the right shape takes its copy, so that the copy carries both values.
  material->SetColor("_Tint", {0, 1, 0, 1});
  material->SetFloat("_Strength", 0.5f);
  auto& left = scene->CreateObject("left").AddComponent<ShapeRenderer>();
  left.sharedMaterial = material;
  left.size = {4, 4};
  left.transform().SetPosition({-3, 0, 0});
  auto& right = scene->CreateObject("right").AddComponent<ShapeRenderer>();
  right.sharedMaterial = material;
  right.size = {4, 4};
  right.transform().SetPosition({3, 0, 0});
  right.material().EnableKeyword("USE_TINT");  // its own copy: the left one stays plain

  RenderFrame();
  EXPECT_TRUE(test::Near(PixelAtWorld({-3, 0}), {255, 0, 0}));
  // Green 1 times strength 0.5 is about 128 of 255, which shows that both uniforms arrived.
  EXPECT_TRUE(test::Near(PixelAtWorld({3, 0}), {0, 128, 0}));
  // The two shapes no longer share a material, so they cannot share a draw call.
  EXPECT_EQ(render->stats().drawCalls, 2);
}

TEST_F(RendererGl, RichTextDrawsGlyphsAndInlineSpritesInOneBatchWithSprites) {
  render->atlas().AddSvg("Dot",
                         "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                         "<rect width='64' height='64' fill='#ffff00'/></svg>");
  auto& text = scene->CreateObject("label").AddComponent<TextRenderer>();
  // The tag says "dot" while the atlas entry is "Dot", so the lookup has to ignore case.
  text.text = "<sprite name=dot><color=#ff0000>HH</color>";
  text.fontSize = 200;  // two world units
  text.align = TextAlign::Left;
  RenderFrame();
  // Laid out at 100 units to one world unit, hence the divisions by 100 below to get from layout
  // to world positions.
  const TextLayout& layout = text.Layout(render->font(), &render->atlas(), 100);
  ASSERT_EQ(layout.sprites.size(), 1u);
  const PlacedSprite& s = layout.sprites[0];
  EXPECT_TRUE(
      test::Near(PixelAtWorld({(s.x + s.width / 2) / 100, (s.y + s.height / 2) / 100}), {255, 255, 0}));
  // The stem of the first H, a little right of its pen position.
  ASSERT_EQ(layout.glyphs.size(), 2u);
  const GlyphInfo& h = render->font().Glyph(U'H', false);
  float scale = layout.glyphs[0].scale;
  // Offsets inside the glyph are in font units and need the glyph's scale before they are added to
  // its pen position and baseline.
  Vec2 stem{(layout.glyphs[0].x + (h.left + 6) * scale) / 100,
            (layout.glyphs[0].baseline + 20 * scale) / 100};
  EXPECT_TRUE(test::Near(PixelAtWorld(stem), {255, 0, 0}, 40));
  // The sprite and both letters fit in one call only if they share an atlas page and a material.
  EXPECT_EQ(render->stats().drawCalls, 1);
}

}  // namespace
}  // namespace pg
