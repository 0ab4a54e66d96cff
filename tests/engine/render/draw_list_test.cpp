/*
 * Submits tagged quads and glyphs to a DrawList, then checks the order they are drawn in and how
 * they are grouped into batches. Layer, order and material are state of the list, so the helpers
 * set them before each submission.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite_atlas.h"

namespace pg {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // A unit quad whose first vertex's x tags it, to follow it through sorting.
  void Quad(float tag, int layer, int order, int page = 0, const Material* m = nullptr) {
    SpriteFrame f;
    f.page = page;
    Vec2 c[4] = {{tag, 0}, {tag + 1, 0}, {tag + 1, 1}, {tag, 1}};
    list.SetSorting(layer, order);
    list.SetMaterial(m);
    list.AddQuad(c, f, Color::White());
  }
  void Glyph(float tag, int layer, int order) {
    Vec2 c[4] = {{tag, 0}, {tag + 1, 0}, {tag + 1, 1}, {tag, 1}};
    list.SetSorting(layer, order);
    list.SetMaterial(nullptr);
    list.AddGlyph(c, 0, 0, 1, 1, Color::White());
  }
  // Tags of the quads in drawing order.
  std::vector<float> DrawOrder() {
    // Called for its effect: the sorted indices are read only after the batches are built.
    list.Batches();
    std::vector<float> tags;
    const auto& idx = list.sortedIndices();
    // A quad takes six indices, and the first of them leads to the vertex carrying the tag.
    for (size_t i = 0; i < idx.size(); i += 6) tags.push_back(list.vertices()[idx[i]].x);
    return tags;
  }
  DrawList list;
};

// Quad 3 has the lowest order in layer 0, 2 and 4 tie at order 5 and keep their submission order,
// and layer 1 comes last.
TEST_F(DrawListTest, SortsByLayerThenOrderThenSubmission) {
  Quad(1, 1, 0);
  Quad(2, 0, 5);
  Quad(3, 0, -1);
  Quad(4, 0, 5);
  EXPECT_EQ(DrawOrder(), (std::vector<float>{3, 2, 4, 1}));
}

TEST_F(DrawListTest, OneAtlasOneMaterialIsOneBatchEvenWithTextBetween) {
  for (int i = 0; i < 100; ++i) {
    Quad(static_cast<float>(i), 0, i % 3);
    Glyph(1000.0f + static_cast<float>(i), 0, i % 5);
  }
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].indexCount, 200u * 6);
}

// Quads 1 and 3 share page and material but cannot merge, because quad 2 is drawn between them.
// The batches are 1, 2, 3 and then 4 with 5, whose two quads give 12 indices.
TEST_F(DrawListTest, AnotherMaterialOrPageStartsANewBatchInSortedOrder) {
  Material glow;
  Quad(1, 0, 0);
  Quad(2, 0, 1, 0, &glow);
  Quad(3, 0, 2);
  Quad(4, 0, 3, 1);
  Glyph(5, 0, 4);  // joins the page-1 batch
  const auto& b = list.Batches();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[1].material, &glow);
  EXPECT_EQ(b[3].page, 1);
  EXPECT_EQ(b[3].indexCount, 12u);
}

}  // namespace
}  // namespace pg
