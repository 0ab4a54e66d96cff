/*
 * Checks where row, column and grid layout groups put their children, and how a size fitter feeds
 * a measured size back into the layout. A test builds a group at the canvas origin, fills it with
 * children, runs ui.UpdateLayout() and compares corners. The y axis points up, so the first child
 * of a column has the highest y. The expected numbers are canvas units, which agree with
 * rootMatrix() only while the canvas scale is 1. Several tests lay out twice, to prove that a
 * later change alone brings a new layout.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/font_metrics.h"
#include "engine/ui/ui_text.h"

namespace pg::test {
namespace {

struct Span {
  Vec2 min, max;  // canvas units
};

class LayoutTest : public UiFixture {
 protected:
  // A group object with its bottom-left corner at the canvas origin.
  RectTransform& GroupBox(Vec2 size) {
    RectTransform& r = Box("group", {}, size);
    r.SetPivot({0, 0});
    return r;
  }
  // Adds one child per size; creation order is the order the groups lay them out in. All start at
  // position {}, so any offset a test sees comes from the layout.
  std::vector<RectTransform*> Children(RectTransform& parent, const std::vector<Vec2>& sizes) {
    std::vector<RectTransform*> out;
    for (size_t i = 0; i < sizes.size(); ++i)
      out.push_back(&Box("child" + std::to_string(i), {}, sizes[i], &parent.gameObject()));
    return out;
  }
  static Span SpanOf(const RectTransform& r) {
    return {r.rootMatrix().Apply(r.rect().min), r.rootMatrix().Apply(r.rect().max())};
  }
  // Runs the layout itself, so callers may change objects right up to this call. The size check
  // returns early from this helper, which keeps the loop from indexing past the shorter list.
  void ExpectSpans(const std::vector<RectTransform*>& children, const std::vector<Span>& want) {
    ui.UpdateLayout();
    ASSERT_EQ(children.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      const Span got = SpanOf(*children[i]);
      EXPECT_NEAR(got.min.x, want[i].min.x, 1e-3f) << "child " << i;
      EXPECT_NEAR(got.min.y, want[i].min.y, 1e-3f) << "child " << i;
      EXPECT_NEAR(got.max.x, want[i].max.x, 1e-3f) << "child " << i;
      EXPECT_NEAR(got.max.y, want[i].max.y, 1e-3f) << "child " << i;
    }
  }
  const Padding kPadding{10, 20, 5, 15};  // left, right, top, bottom
  // Widths and heights all differ, so a swapped order or a wrong cross-axis alignment changes the
  // expected spans.
  const std::vector<Vec2> kSizes{{50, 30}, {60, 40}, {70, 20}};
};

struct BoxCase {
  const char* name;
  bool vertical;
  ChildAlignment alignment;
  // When true, the group also sets each child's size across its direction: height in a row, width
  // in a column.
  bool controlCross;
  std::vector<Span> spans;
};

// The padded area of the 400 x 100 row is x 10..380, y 15..95. Its children and gaps take 50 + 60
// + 70 + 2 * 10 = 200 of 370, so centring starts them at 10 + 170 / 2 = 95 and right alignment at
// 10 + 170 = 180. The 400 x 300 column has y 15..295 and needs 30 + 40 + 20 + 2 * 10 = 110 of 280,
// so its centred block has its top at 295 - 85 = 210.
const BoxCase kBoxCases[] = {
    {"RowUpperLeft",
     false,
     ChildAlignment::UpperLeft,
     false,
     {{{10, 65}, {60, 95}}, {{70, 55}, {130, 95}}, {{140, 75}, {210, 95}}}},
    {"RowMiddleCenter",
     false,
     ChildAlignment::MiddleCenter,
     false,
     {{{95, 40}, {145, 70}}, {{155, 35}, {215, 75}}, {{225, 45}, {295, 65}}}},
    {"RowLowerRight",
     false,
     ChildAlignment::LowerRight,
     false,
     {{{180, 15}, {230, 45}}, {{240, 15}, {300, 55}}, {{310, 15}, {380, 35}}}},
    {"RowStretchedAcross",
     false,
     ChildAlignment::UpperLeft,
     true,
     {{{10, 15}, {60, 95}}, {{70, 15}, {130, 95}}, {{140, 15}, {210, 95}}}},
    {"ColumnUpperLeft",
     true,
     ChildAlignment::UpperLeft,
     false,
     {{{10, 265}, {60, 295}}, {{10, 215}, {70, 255}}, {{10, 185}, {80, 205}}}},
    {"ColumnMiddleCenterStretched",
     true,
     ChildAlignment::MiddleCenter,
     true,
     {{{10, 180}, {380, 210}}, {{10, 130}, {380, 170}}, {{10, 100}, {380, 120}}}},
};

class BoxLayout : public LayoutTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxLayout, PlacesChildrenInOrderWithPaddingSpacingAndAlignment) {
  const BoxCase& c = GetParam();
  RectTransform& group = GroupBox(c.vertical ? Vec2{400, 300} : Vec2{400, 100});
  // The two branches give pointers to sibling classes, which have no common type; casting one to
  // the base lets the other convert to it.
  BoxLayoutGroup* layout =
      c.vertical ? static_cast<BoxLayoutGroup*>(&group.gameObject().AddComponent<VerticalLayoutGroup>())
                 : &group.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout->padding = kPadding;
  layout->spacing = 10;
  layout->childAlignment = c.alignment;
  layout->controlChildCross = c.controlCross;
  ExpectSpans(Children(group, kSizes), c.spans);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the table's names go
// without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, BoxLayout, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, AnInactiveChildLeavesNoGap) {
  RectTransform& group = GroupBox({400, 100});
  auto& row = group.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.padding = kPadding;
  row.spacing = 10;
  std::vector<RectTransform*> children = Children(group, kSizes);
  // A full layout with all three children comes first, so the result below depends on SetActive
  // alone triggering a new one. The third child then moves from x 140 to 10 + 50 + 10 = 70.
  ui.UpdateLayout();
  children[1]->gameObject().SetActive(false);
  ExpectSpans({children[0], children[2]}, {{{10, 65}, {60, 95}}, {{70, 75}, {140, 95}}});
}

// The padded width is 380: three columns need 3 * 100 + 2 * 10 = 320 and four would need 430, so
// the fourth child starts a second row. The children's own 1 x 1 size gives way to cellSize.
TEST_F(LayoutTest, FlexibleGridFitsTheColumnsTheWidthAllows) {
  RectTransform& group = GroupBox({400, 300});
  auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {10, 10, 10, 10};
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  std::vector<RectTransform*> children = Children(group, std::vector<Vec2>(5, Vec2{1, 1}));
  ExpectSpans(children, {{{10, 240}, {110, 290}},
                         {{120, 240}, {220, 290}},
                         {{230, 240}, {330, 290}},
                         {{10, 185}, {110, 235}},
                         {{120, 185}, {220, 235}}});
}

// The row count depends on the width and the fitted height on the row count, so one UpdateLayout()
// must settle the width first. At 400 wide, five cells make two rows of 50; at 250 they make
// three.
TEST_F(LayoutTest, AFittedFlexibleGridTakesItsNewRowsInTheSameLayout) {
  RectTransform& group = GroupBox({400, 1});
  auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  group.gameObject().AddComponent<ContentSizeFitter>().fitHeight = true;
  Children(group, std::vector<Vec2>(5, Vec2{1, 1}));
  ui.UpdateLayout();
  EXPECT_EQ(group.rect().size.y, 100);  // four columns: two rows
  // Only the width changes; the height passed back is the one the fitter produced.
  group.SetSizeDelta({250, group.sizeDelta().y});
  ui.UpdateLayout();
  EXPECT_EQ(group.rect().size.y, 150);  // two columns: three rows
}

// Two columns and three rows make a block of 2 * 100 + 10 = 210 by 3 * 50 + 2 * 5 = 160. Centred
// in the padded 380 x 280 it starts at x 10 + 85 = 95 with its top at 290 - 60 = 230. The lone
// fifth cell stays in the left column: the block is centred, not each row.
TEST_F(LayoutTest, FixedColumnGridCentresItsBlock) {
  RectTransform& group = GroupBox({400, 300});
  auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {10, 10, 10, 10};
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = ChildAlignment::MiddleCenter;
  std::vector<RectTransform*> children = Children(group, std::vector<Vec2>(5, Vec2{1, 1}));
  ui.UpdateLayout();
  ExpectSpans({children[0], children[3], children[4]},
              {{{95, 180}, {195, 230}}, {{205, 125}, {305, 175}}, {{95, 70}, {195, 120}}});
}

// Sizes must travel upwards here: the items give the list its size, and the outer column needs
// that size before it can place the footer, all within one UpdateLayout().
TEST_F(LayoutTest, FitterSizesAGroupToItsChildrenAndTheParentGroupSeesIt) {
  RectTransform& outer = GroupBox({500, 600});
  auto& column = outer.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 4;
  RectTransform& header = Box("header", {}, {500, 20}, &outer.gameObject());
  RectTransform& list = Box("list", {}, {1, 1}, &outer.gameObject());
  auto& inner = list.gameObject().AddComponent<VerticalLayoutGroup>();
  inner.padding = kPadding;
  inner.spacing = 10;
  auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
  fitter.fitWidth = fitter.fitHeight = true;
  std::vector<RectTransform*> items = Children(list, kSizes);
  // Created after the list, so the outer column places it below.
  RectTransform& footer = Box("footer", {}, {500, 20}, &outer.gameObject());
  ui.UpdateLayout();
  // 5 + 30 + 10 + 40 + 10 + 20 + 15 high; 70 + 10 + 20 wide.
  EXPECT_EQ(list.rect().size, (Vec2{100, 130}));
  EXPECT_NEAR(SpanOf(footer).max.y, 600 - 20 - 4 - 130 - 4, 1e-3f);
  // One item more grows the list and pushes the footer down.
  Box("extra", {}, {10, 50}, &list.gameObject());
  ui.UpdateLayout();
  // The extra item adds its 50 and one more gap of 10 to the 130; being only 10 wide, it leaves
  // the width to the 70 wide item.
  EXPECT_EQ(list.rect().size.y, 190);
  EXPECT_NEAR(SpanOf(footer).max.y, 600 - 20 - 4 - 190 - 4, 1e-3f);
  (void)header, (void)items;
}

// Every glyph 5 pixels wide at pixel size 10, lines 10 high.
struct FakeFont final : FontMetrics {
  float pixelSize() const override { return 10; }
  float ascent() const override { return 8; }
  // Negative because it lies below the baseline; 8 - (-2) equals lineSkip().
  float descent() const override { return -2; }
  float lineSkip() const override { return 10; }
  float Advance(char32_t, bool) const override { return 5; }
};

TEST_F(LayoutTest, FitterShrinkWrapsALabelAndFollowsItsText) {
  FakeFont font;
  ui.SetResources(&font, nullptr);
  RectTransform& r = Box("label", {}, {1, 1});
  auto& label = r.gameObject().AddComponent<UiText>();
  label.SetFontSize(20);
  label.SetText("abcd");
  auto& fitter = r.gameObject().AddComponent<ContentSizeFitter>();
  fitter.fitWidth = fitter.fitHeight = true;
  ui.UpdateLayout();
  EXPECT_EQ(r.rect().size, (Vec2{40, 20}));
  label.SetText("ab<size=40>c</size>");
  ui.UpdateLayout();
  // The tags take no room: two glyphs of 10 and one of 20 again make 40. The width alone would not
  // show that the text was measured anew, so the height is checked too.
  EXPECT_EQ(r.rect().size.x, 40);
  EXPECT_GT(r.rect().size.y, 20);
}

}  // namespace
}  // namespace pg::test
