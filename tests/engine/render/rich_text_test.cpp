/*
 * Checks rich text in two stages: ParseRichText turns tagged text into a flat list of styled
 * elements, and LayoutRichText places those elements as glyphs and sprites around an anchor. The
 * tag test compares the list with a short string built by Describe. Layout tests go through Lay,
 * which chains both stages over FixedMetrics, so expected positions are plain sums of 6 and 7 px.
 * The last test opens a real font and uses loose bounds instead.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/font.h"

namespace pg {
namespace {

// Every glyph 6 px wide (7 bold) at a 10 px font: ascent 8, descent -2, line skip 12.
class FixedMetrics final : public FontMetrics {
 public:
  // Equals the text size Lay uses, so untagged glyphs have scale 1 and their advances need no
  // conversion.
  float pixelSize() const override { return 10; }
  float ascent() const override { return 8; }
  float descent() const override { return -2; }
  float lineSkip() const override { return 12; }
  float Advance(char32_t, bool bold) const override { return bold ? 7.0f : 6.0f; }
};

std::string Hex(Color c) {
  // Rounds instead of truncating: 0x62 is 98, and 98 / 255 * 255 in floats may land just below 98,
  // which a plain cast would turn into 97.
  auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  return buf;
}

// Compact picture of the elements: glyphs as themselves, with their style in
// brackets when it is not the plain base style.
std::string Describe(const std::vector<RichElement>& elements) {
  std::string out;
  for (const auto& e : elements) {
    if (e.kind == RichElement::Kind::LineBreak) {
      out += "|";
      continue;
    }
    // The code point is narrowed to one char, so the picture is faithful for ASCII input, which is
    // what the tag cases use.
    out += e.kind == RichElement::Kind::Sprite ? "[sprite " + e.sprite + "]"
                                               : std::string(1, static_cast<char>(e.codepoint));
    std::string style;
    if (e.color) style += Hex(*e.color);
    // 10 is the base size the tag test passes to ParseRichText; with another base, plain text
    // would get a size mark too.
    if (e.size != 10) style.append("s").append(std::to_string(static_cast<int>(e.size)));
    if (e.bold) style += "b";
    if (e.superscript) style += "^";
    if (!style.empty()) out += "{" + style + "}";
  }
  return out;
}

TEST(RichTextParse, TagsStyleTheTextAndAnythingElseIsShownAsWritten) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Closing an inner colour brings the outer one back, and a tag left open runs to the end of the
  // text. Sizes are absolute, a share of the base (50% of 10 is 5) or an offset from it (10 + 4 is
  // 14). A closing tag with nothing to close is swallowed.
  const Case cases[] = {
      {"ab", "ab"},
      {"<color=red>a</color>b", "a{#ff0000}b"},
      {"<color=#62e621>x", "x{#62e621}"},
      {"<color=\"Yellow\">x", "x{#ffff00}"},
      {"<color=red>a<color=#0000ff>b</color>c</color>", "a{#ff0000}b{#0000ff}c{#ff0000}"},
      {"<size=20>a</size>b", "a{s20}b"},
      {"<size=50%>a", "a{s5}"},
      {"<size=+4>a", "a{s14}"},
      {"<b>a</b><sup>2</sup>", "a{b}2{^}"},
      {"a\nb<br>c", "a|b|c"},
      {"<sprite name=coin> 5", "[sprite coin] 5"},
      {"<sprite name=\"Gold\">", "[sprite Gold]"},
      {"<color=red><sprite name=coin></color>", "[sprite coin]{#ff0000}"},
      // Unknown or malformed tags are text; a later real tag still works.
      {"<i>x</i>", "<i>x</i>"},
      {"<color=nope>x", "<color=nope>x"},
      {"<size=big>x", "<size=big>x"},
      {"<sprite>x", "<sprite>x"},
      {"3 < 5 <b>x</b>", "3 < 5 x{b}"},
      {"a <b", "a <b"},
      {"</color>x", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text, 10)), c.expected) << c.text;
}

TEST(RichTextParse, DecodesUtf8AndMarksBrokenBytes) {
  // One, two and three byte sequences, then 0xff, which can never occur in UTF-8. The bad byte
  // becomes a single U+FFFD and the characters before it survive.
  std::u32string s = DecodeUtf8("a\xc3\xa9\xe2\x82\xac\xff");
  EXPECT_EQ(s, (std::u32string{U'a', U'\u00e9', U'\u20ac', 0xFFFD}));
}

class RichTextLayout : public ::testing::Test {
 protected:
  TextLayout Lay(const std::string& text, TextLayoutOptions o = {}) {
    // A size of 36 is swapped for 10 to match FixedMetrics, so a test that really wants 36 px text
    // cannot get it through this helper.
    if (o.size == 36) o.size = 10;
    return LayoutRichText(ParseRichText(text, o.size), font, aspect, o);
  }
  FixedMetrics font;
  SpriteAspectFn aspect = [](std::string_view name) -> std::optional<float> {
    if (name == "coin") return 2.0f;
    return std::nullopt;
  };
};

TEST_F(RichTextLayout, AlignmentPlacesEachLineAroundTheAnchor) {
  struct Case {
    TextAlign align;
    float firstX;
  };
  // The line is 2 * 6 = 12 wide, so it starts at 0, at minus half its width, or at minus its full
  // width.
  for (Case c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, -6}, Case{TextAlign::Right, -12}}) {
    TextLayoutOptions o;
    o.align = c.align;
    TextLayout l = Lay("ab", o);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.glyphs[0].x, c.firstX);
    EXPECT_FLOAT_EQ(l.glyphs[1].x, c.firstX + 6);
    EXPECT_FLOAT_EQ(l.width, 12);
  }
}

TEST_F(RichTextLayout, LinesStackByLineSkipAndTheBlockIsCentredVertically) {
  TextLayout l = Lay("a\nb");
  ASSERT_EQ(l.glyphs.size(), 2u);
  EXPECT_EQ(l.lineCount, 2);
  // Ascent of the first line, one line skip, and the descent of the last line: 22 in all. With y
  // pointing up, the block's top is at 11, which puts the first baseline at 3 and the second at
  // -9.
  EXPECT_FLOAT_EQ(l.height, 8 + 12 + 2);
  EXPECT_FLOAT_EQ(l.glyphs[0].baseline, 11 - 8);
  EXPECT_FLOAT_EQ(l.glyphs[0].baseline - l.glyphs[1].baseline, 12);
  TextLayoutOptions top;
  top.verticalAlign = TextVerticalAlign::Top;
  EXPECT_FLOAT_EQ(Lay("a", top).glyphs[0].baseline, -8);
}

TEST_F(RichTextLayout, InlineSpriteIsOneLineHighAndPushesTheTextAlong) {
  TextLayoutOptions o;
  o.align = TextAlign::Left;
  TextLayout l = Lay("<sprite name=coin>x", o);
  ASSERT_EQ(l.sprites.size(), 1u);
  const PlacedSprite& s = l.sprites[0];
  EXPECT_FLOAT_EQ(s.height, 10);  // ascent to descent
  // The aspect function gives coin a width of twice its height.
  EXPECT_FLOAT_EQ(s.width, 20);
  ASSERT_EQ(l.glyphs.size(), 1u);
  EXPECT_FLOAT_EQ(l.glyphs[0].x, 20);
  EXPECT_FLOAT_EQ(s.y, l.glyphs[0].baseline - 2);  // sits on the descent line
  // A sprite the atlas lacks takes no room and is not drawn.
  TextLayout missing = Lay("<sprite name=ghost>x", o);
  EXPECT_TRUE(missing.sprites.empty());
  EXPECT_FLOAT_EQ(missing.glyphs[0].x, 0);
}

TEST_F(RichTextLayout, SizesBoldSuperscriptAndColoursReachThePlacedGlyphs) {
  TextLayoutOptions o;
  o.align = TextAlign::Left;
  o.color = {0, 1, 0, 0.5f};
  TextLayout l = Lay("<size=20>a</size><b>b</b><sup>c</sup><color=red>d", o);
  // The asserts on counts stop the test before the indexing below could read past the end.
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(l.glyphs[0].scale, 2);
  EXPECT_FLOAT_EQ(l.glyphs[1].x, 12);  // after the doubled glyph
  EXPECT_TRUE(l.glyphs[1].bold);
  EXPECT_FLOAT_EQ(l.glyphs[2].x, 19);  // after the bold one
  EXPECT_LT(l.glyphs[2].scale, 1);
  EXPECT_GT(l.glyphs[2].baseline, l.glyphs[1].baseline);
  EXPECT_EQ(l.glyphs[1].color, o.color);                 // untagged: the text's colour
  EXPECT_EQ(l.glyphs[3].color, (Color{1, 0, 0, 0.5f}));  // tagged: its colour, the text's alpha
}

TEST_F(RichTextLayout, WrapsAtTheLastSpaceThatFitsAndDropsThatSpace) {
  TextLayoutOptions o;
  o.align = TextAlign::Left;
  // "aa" ends at 12 and the space at 18, but the first b would reach 24, beyond 20. The line
  // breaks at the space, which leaves no glyph, so index 2 is the first b and the width is 12
  // rather than 18.
  o.wrapWidth = 20;
  TextLayout l = Lay("aa bb", o);
  EXPECT_EQ(l.lineCount, 2);
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(l.glyphs[2].x, 0);
  EXPECT_LT(l.glyphs[2].baseline, l.glyphs[0].baseline);
  EXPECT_FLOAT_EQ(l.width, 12);
}

TEST(FontHeadless, TheGameFontOpensWithoutADisplayAndRasterisesGlyphs) {
  std::string error;
  std::string path = Font::DefaultFontPath(&error);
  ASSERT_FALSE(path.empty()) << error;
  auto font = Font::Open(path, 64, &error);
  ASSERT_TRUE(font) << error;
  const GlyphInfo& a = font->Glyph(U'A', false);
  EXPECT_TRUE(a.valid);
  EXPECT_GT(a.width, 20);
  EXPECT_NEAR(a.top, 50, 2);  // cap height above the baseline
  EXPECT_FALSE(font->Glyph(U' ', false).valid);
  EXPECT_GT(font->Advance(U'A', true), font->Advance(U'A', false));
  TextLayout l = LayoutRichText(ParseRichText("COMPLETE", 72), *font, nullptr, {});
  // 288 px over eight letters asks for an average advance above 36, half the text size.
  EXPECT_GT(l.width, 72 * 4);
}

}  // namespace
}  // namespace pg
