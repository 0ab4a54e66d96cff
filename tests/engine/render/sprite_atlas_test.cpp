/*
 * Feeds small generated SVG squares to a SpriteAtlas, builds it, and checks lookup, world size,
 * error handling and paging. Sprites are added first, then Build runs, and frames and page pixels
 * are read after that. Since a square has one flat colour, a single pixel at the centre of its
 * frame tells which sprite was drawn there.
 */
#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"

namespace pg {
namespace {

// The rect covers the whole image, so a sample away from the edges has the exact fill colour,
// untouched by edge smoothing.
std::string Square(int size, const char* fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) + "' height='" +
         std::to_string(size) + "'><rect width='100%' height='100%' fill='" + fill + "'/></svg>";
}

std::string Numbered(int i) { return std::string("s").append(std::to_string(i)); }

// Takes the midpoint of the frame's UV range and scales it by the page size to get a pixel, at 4
// bytes each. The id must be a valid frame, not the -1 that Find gives for an unknown name. The
// result points into the atlas's page.
const uint8_t* PixelAtFrameCentre(const SpriteAtlas& atlas, int id) {
  const SpriteFrame& f = atlas.frame(id);
  const Image& page = atlas.pages()[static_cast<size_t>(f.page)];
  int x = static_cast<int>((f.u0 + f.u1) * 0.5f * static_cast<float>(page.width));
  int y = static_cast<int>((f.v0 + f.v1) * 0.5f * static_cast<float>(page.height));
  return page.row(y) + static_cast<ptrdiff_t>(x) * 4;
}

TEST(SpriteAtlas, NamesIgnoreCaseAndTheFirstOfTwoEqualNamesIsKept) {
  ScopedLogCapture log;
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.AddSvg("Coin", Square(50, "#ff0000")));
  EXPECT_FALSE(atlas.AddSvg("coin", Square(50, "#0000ff")));
  atlas.Build();
  int id = atlas.Find("coin");
  ASSERT_GE(id, 0);
  EXPECT_EQ(atlas.Find("COIN"), id);
  EXPECT_EQ(atlas.frame(id).name, "Coin");
  // Red at full and blue at zero prove that the pixels, not just the name, come from the first
  // sprite.
  EXPECT_EQ(PixelAtFrameCentre(atlas, id)[0], 255);
  EXPECT_EQ(PixelAtFrameCentre(atlas, id)[2], 0);
  EXPECT_TRUE(log.sink().Contains("sprite \"coin\" is defined twice; the first one is kept"));
  EXPECT_EQ(atlas.Find("gem"), -1);
}

TEST(SpriteAtlas, WorldSizeComesFromTheSvgWhateverTheRasterScale) {
  SpriteAtlas::Options o;
  // 400 px at scale 0.5 would be 200 raster pixels, so the limit of 64 decides. The world size
  // must not follow either number.
  o.rasterScale = 0.5f;
  o.maxSpritePixels = 64;
  SpriteAtlas atlas(o);
  atlas.AddSvg("big", Square(400, "#00ff00"));
  atlas.Build();
  const SpriteFrame& f = atlas.frame(atlas.Find("big"));
  EXPECT_FLOAT_EQ(f.size.x, 4.0f);  // 400 px at 100 px per unit
  float rasterPixels = (f.u1 - f.u0) * static_cast<float>(o.pageSize);
  EXPECT_NEAR(rasterPixels, 64, 1);  // capped, not 200
  EXPECT_EQ(PixelAtFrameCentre(atlas, atlas.Find("big"))[1], 255);
}

TEST(SpriteAtlas, UnreadableSvgIsLoggedAndSkipped) {
  ScopedLogCapture log;
  SpriteAtlas atlas;
  EXPECT_FALSE(atlas.AddSvg("broken", "<svg"));
  // This one is well-formed XML but gives no dimensions, so it is refused like the cut-off one,
  // with one log entry for each.
  EXPECT_FALSE(atlas.AddSvg("sizeless", "<svg xmlns='http://www.w3.org/2000/svg'/>"));
  EXPECT_EQ(atlas.Find("broken"), -1);
  EXPECT_EQ(log.sink().entries.size(), 2u);
}

TEST(SpriteAtlas, ManySpritesSpillOntoFurtherPagesWithoutOverlapping) {
  SpriteAtlas::Options o;
  // At full raster size twelve 100 px squares cover 120000 pixels, while a 256 px page has 65536.
  o.pageSize = 256;
  SpriteAtlas atlas(o);
  for (int i = 0; i < 12; ++i)
    atlas.AddSvg(Numbered(i), Square(100, i % 2 ? "#ff0000" : "#0000ff"));
  atlas.Build();
  EXPECT_GT(atlas.pages().size(), 1u);
  // Neighbours in insertion order have opposite colours, so a frame that overlaps the next one or
  // names the wrong page is likely to show the other colour.
  for (int i = 0; i < 12; ++i) {
    const uint8_t* p = PixelAtFrameCentre(atlas, atlas.Find(Numbered(i)));
    EXPECT_EQ(p[0], i % 2 ? 255 : 0) << i;
    EXPECT_EQ(p[2], i % 2 ? 0 : 255) << i;
  }
}

}  // namespace
}  // namespace pg
