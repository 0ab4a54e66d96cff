// Images and masks that depend on the sprite they show.
#include <gtest/gtest.h>

#include <set>

#include "common/ui_fixture.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/sprite_mask.h"

namespace pg::test {
namespace {

// Builds its own small atlas of white shapes and gives it to the UI without a font, since nothing
// here draws text.
class UiSpriteTest : public UiFixture {
 protected:
  UiSpriteTest() {
    // A 40 x 40 frame, and a disc whose corners are transparent.
    atlas.AddSvg("frame",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                 "<rect width='100%' height='100%' fill='#fff'/></svg>");
    atlas.AddSvg("disc",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                 "<circle cx='50' cy='50' r='50' fill='#fff'/></svg>");
    atlas.Build();
    ui.SetResources(nullptr, &atlas);
  }
  // Clears the list first, so vertices of an earlier call can't mix in. The returned reference is
  // to the shared member: a second call also changes what an earlier result shows.
  const DrawList& Draw() {
    list.Clear();
    RenderContext context;
    context.list = &list;
    context.atlas = &atlas;
    ui.DrawOverlay(context);
    return list;
  }
  SpriteAtlas atlas;
  DrawList list;
};

TEST_F(UiSpriteTest, ASlicedImageKeepsItsBordersAndStretchesItsMiddle) {
  UiImage& panel = ImageBox("panel", {250, 150}, {300, 100});  // x 100..400, y 100..200
  panel.sprite = "frame";
  panel.type = UiImage::Type::Sliced;
  panel.sliceBorder = {10, 10, 10, 10};
  const DrawList& drawn = Draw();
  ASSERT_EQ(drawn.vertices().size(), 9u * 4u);
  // Sets keep the distinct values: nine quads share four x positions. In the sprite a border is 10
  // of 40 pixels, hence 0.25 and 0.75.
  std::set<float> xs, us;
  for (const DrawVertex& v : drawn.vertices()) xs.insert(v.x), us.insert(v.lu);
  EXPECT_EQ(xs, (std::set<float>{100, 110, 390, 400}));
  EXPECT_EQ(us, (std::set<float>{0, 0.25f, 0.75f, 1}));
  // Smaller than its borders: they share what room there is.
  panel.GetComponent<RectTransform>()->SetSizeDelta({10, 100});
  xs.clear();
  for (const DrawVertex& v : Draw().vertices()) xs.insert(v.x);
  // The 10 wide panel spans 245..255; two borders of 10 shrink to 5 each and meet at 250, leaving
  // the middle no width.
  EXPECT_EQ(xs, (std::set<float>{245, 250, 255}));
}

// The disc has radius 100 around (300, 300). (210, 210) is about 127 away and falls through to the
// image below; (390, 300) is 90 away and hits. The avatar is a full square, so only its parent's
// mask makes the difference.
TEST_F(UiSpriteTest, ASpriteMaskLetsPressesThroughWhereItsSpriteIsClear) {
  ImageBox("below", {300, 300}, {600, 600});
  RectTransform& round = Box("round", {300, 300}, {200, 200});  // x 200..400
  round.gameObject().AddComponent<SpriteMask>().sprite = "disc";
  ImageBox("avatar", {100, 100}, {200, 200}, &round.gameObject());
  EXPECT_EQ(HitAt({300, 300}), "avatar");
  EXPECT_EQ(HitAt({210, 210}), "below");  // the disc's transparent corner
  EXPECT_EQ(HitAt({390, 300}), "avatar");
}

}  // namespace
}  // namespace pg::test
