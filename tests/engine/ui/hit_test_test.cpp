/*
 * Checks which UI object lies under a screen point, and that drawing agrees with it. ImageBox and
 * Box place rectangles by centre and size, measured for a child from its parent's lower left
 * corner, and HitAt gives the name of the object hit. Draw puts the screen canvases into the
 * fixture's DrawList. An image takes four vertices there, in drawing order, so the tests pick an
 * image's corners by index and count images by the vertex total.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/ui_fixture.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_collector.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_text.h"

namespace pg::test {
namespace {

class HitTest : public UiFixture {
 protected:
  HitTest() { atlas.Build(); }
  // Draws the screen canvases into a fresh list.
  const DrawList& Draw() {
    // Callers hold a reference to this one list, so another Draw replaces the vertices they are
    // looking at.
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

TEST_F(HitTest, TheLaterSiblingIsOnTopAndAChildDrawsAboveItsParent) {
  UiImage& back = ImageBox("back", {200, 200}, {200, 200});
  // The parent covers 100 to 300 on both axes, so this child is centred on (150, 150) and begins
  // at 130. The point (120, 120) is therefore on the parent alone.
  ImageBox("backChild", {50, 50}, {40, 40}, &back.gameObject());
  ImageBox("front", {280, 200}, {200, 200});
  EXPECT_EQ(HitAt({280, 200}), "front");      // both images there: the later one wins
  EXPECT_EQ(HitAt({150, 150}), "backChild");  // over its parent
  EXPECT_EQ(HitAt({120, 120}), "back");
  EXPECT_EQ(HitAt({600, 600}), "");
}

TEST_F(HitTest, ANonTargetChildLetsThePressThroughToItsButton) {
  UiImage& button = ImageBox("button", {300, 300}, {200, 80});
  RectTransform& label = Box("label", {100, 40}, {200, 80}, &button.gameObject());
  label.gameObject().AddComponent<UiText>();  // labels are not targets
  ImageBox("glow", {100, 40}, {200, 80}, &button.gameObject(), /*raycastTarget=*/false);
  EXPECT_EQ(HitAt({300, 300}), "button");
}

TEST_F(HitTest, AHigherSortingOrderCanvasIsOnTop) {
  ImageBox("low", {300, 300}, {200, 200});
  GameObject& top = scene.CreateObject("TopCanvas");
  top.AddComponent<RectTransform>();
  top.AddComponent<Canvas>().sortingOrder = 5;
  ImageBox("high", {300, 300}, {50, 50}, &top);
  // 5 beats 1, so high wins where the two overlap. Raising this canvas to 9 turns that round, and
  // the next hit already uses the new order.
  canvas->sortingOrder = 1;
  EXPECT_EQ(HitAt({300, 300}), "high");
  EXPECT_EQ(HitAt({380, 300}), "low");
  canvas->sortingOrder = 9;
  EXPECT_EQ(HitAt({300, 300}), "low");
}

TEST_F(HitTest, NestedCanvasGroupsPassRaycastsAndMultiplyAlpha) {
  ImageBox("board", {300, 300}, {600, 600});
  RectTransform& panel = Box("panel", {300, 300}, {400, 400});
  auto& outer = panel.gameObject().AddComponent<CanvasGroup>();
  outer.alpha = 0.5f;
  RectTransform& inner = Box("inner", {200, 200}, {400, 400}, &panel.gameObject());
  auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  UiImage& button = ImageBox("button", {200, 200}, {100, 100}, &inner.gameObject());

  EXPECT_EQ(HitAt({300, 300}), "button");
  const DrawList& drawn = Draw();
  ASSERT_EQ(drawn.vertices().size(), 8u);  // board, button
  // Vertex 4 is the button's first. The alphas of nested groups multiply: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(drawn.vertices()[4].a, ColorByte(0.25f));

  // Off on the inner group: presses fall through the whole subtree to what lies below.
  innerGroup.blocksRaycasts = false;
  EXPECT_EQ(HitAt({300, 300}), "board");
  innerGroup.blocksRaycasts = true;
  // Off on the outer group: still hit, so still blocking, but not interactable.
  outer.interactable = false;
  std::optional<UiHit> hit = ui.Raycast({300, 300});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &button.gameObject());
  EXPECT_FALSE(hit->interactable);
  // Faded to nothing: not drawn, and yet it still blocks.
  outer.alpha = 0;
  EXPECT_EQ(Draw().vertices().size(), 4u);
  EXPECT_EQ(HitAt({300, 300}), "button");
}

TEST_F(HitTest, AMaskClipsBothTheDrawingAndTheHits) {
  UiImage& behind = ImageBox("behind", {500, 500}, {1000, 1000});
  RectTransform& viewport = Box("viewport", {100, 100}, {100, 100});
  viewport.gameObject().AddComponent<RectMask>();
  // On screen the viewport covers x 50 to 150 and the item 130 to 230, so the item shows from 130
  // to 150: 140 hits it, 170 does not.
  ImageBox("item", {130, 50}, {100, 100}, &viewport.gameObject());  // x 80..180 of a 0..100 viewport
  (void)behind;
  EXPECT_EQ(HitAt({140, 100}), "item");
  EXPECT_EQ(HitAt({170, 100}), "behind");  // outside the viewport: the item is not there
  const DrawList& drawn = Draw();
  float maxX = 0;
  // The first four vertices belong to the image behind, which reaches far beyond the viewport and
  // would spoil the maximum.
  for (size_t i = 4; i < drawn.vertices().size(); ++i) maxX = std::max(maxX, drawn.vertices()[i].x);
  EXPECT_NEAR(maxX, 150, 1e-3f);  // the item's quad is cut at the viewport's right edge
  // Scrolled fully out: neither drawn nor hit.
  viewport.transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition(
      {300, 50});
  EXPECT_EQ(Draw().vertices().size(), 4u);
  EXPECT_EQ(HitAt({150, 100}), "behind");
}

TEST_F(HitTest, AClippedQuadKeepsItsTextureCoordinatesInStep) {
  RectTransform& viewport = Box("viewport", {100, 100}, {100, 100});
  viewport.gameObject().AddComponent<RectMask>();
  ImageBox("item", {100, 50}, {100, 100}, &viewport.gameObject());  // x 100..200, cut at 150
  const DrawList& drawn = Draw();
  int cut = 0;
  for (const DrawVertex& v : drawn.vertices()) {
    EXPECT_LE(v.x, 150 + 1e-3f);
    if (std::fabs(v.x - 150) < 1e-3f) {
      // The cut falls halfway across the item, so the coordinate there must be 0.5. Left at 1 it
      // would squeeze the whole texture into the visible half.
      EXPECT_NEAR(v.lu, 0.5f, 1e-4f);
      ++cut;
    }
  }
  EXPECT_EQ(cut, 2);
}

TEST_F(HitTest, ASquashedAxisHitsNothingAndBreaksNothing) {
  ImageBox("below", {300, 300}, {400, 400});
  UiImage& popping = ImageBox("popping", {300, 300}, {200, 200});
  ImageBox("child", {100, 100}, {50, 50}, &popping.gameObject());
  // A zero scale has no inverse, so a point cannot be mapped into the object's own space. The
  // object and its child must count as missed, and no infinite or NaN vertex may be drawn.
  for (Vec3 scale : {Vec3{0, 1, 1}, Vec3{1, 0, 1}, Vec3{0, 0, 1}}) {
    popping.transform().SetLocalScale(scale);
    EXPECT_EQ(HitAt({300, 300}), "below") << scale.x << "," << scale.y;
    for (const DrawVertex& v : Draw().vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  }
  // Half size makes it span 250 to 350, so 340 hits and 360 misses.
  popping.transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(HitAt({340, 300}), "popping");
  EXPECT_EQ(HitAt({360, 300}), "below");
}

TEST_F(HitTest, ARotatedTargetIsHitInItsOwnFrame) {
  ImageBox("below", {300, 300}, {600, 600});
  UiImage& bar = ImageBox("bar", {300, 300}, {200, 20});
  // Turned by 90 degrees the bar spans y 200 to 400 but only x 290 to 310, so its unrotated
  // rectangle would give the wrong answer for both points.
  bar.transform().SetLocalRotation(Quat::FromZ(90));
  EXPECT_EQ(HitAt({300, 380}), "bar");
  EXPECT_EQ(HitAt({380, 300}), "below");
}

TEST_F(HitTest, AFilledImageIsOnlyHitWhereItIsFilled) {
  ImageBox("below", {300, 300}, {600, 600});
  UiImage& bar = ImageBox("bar", {300, 300}, {200, 20});
  bar.type = UiImage::Type::Filled;
  // The bar begins at x 200 and is 200 wide, so a quarter ends at 250, and hits must stop there
  // just as the drawing does.
  bar.SetFillAmount(0.25f);
  EXPECT_EQ(HitAt({220, 300}), "bar");
  EXPECT_EQ(HitAt({300, 300}), "below");
  const DrawList& drawn = Draw();
  EXPECT_NEAR(drawn.vertices()[5].x, 250, 1e-3f);  // the bar's right edge at a quarter
}

TEST_F(HitTest, AWorldCanvasIsHitThroughTheCamera) {
  OrthoScreenMapping mapping({0, 0}, 10, {1320, 2868});
  engine.pointer().SetScreenToWorld(&mapping);
  GameObject& world = scene.CreateObject("WorldCanvas");
  RectTransform& root = world.AddComponent<RectTransform>();
  root.SetSizeDelta({200, 200});
  Canvas& c = world.AddComponent<Canvas>();
  c.renderMode = Canvas::RenderMode::WorldSpace;
  // This makes the 200 unit canvas 2 world units wide around the origin, so the hand's centre at
  // 150 lies at world x 0.5.
  world.transform().SetLocalScale({0.01f, 0.01f, 1});  // a canvas unit is a hundredth of a world unit
  ImageBox("hand", {150, 100}, {100, 100}, &world);    // world x 0..1, y -0.5..0.5
  const Vec2 onHand = mapping.WorldToScreen({0.5f, 0});
  const Vec2 besideHand = mapping.WorldToScreen({-0.5f, 0});
  EXPECT_EQ(HitAt(onHand), "hand");
  EXPECT_EQ(HitAt(besideHand), "");
  // The mapping is a local and the fixture's engine outlives it, so the pointer is taken back
  // before the test ends.
  engine.pointer().SetScreenToWorld(nullptr);
  // The cameras draw it in world units; the screen overlay does not draw it again.
  list.Clear();
  RenderContext context;
  context.list = &list;
  context.atlas = &atlas;
  CollectRenderers(scene, context);
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_NEAR(list.vertices()[0].x, 0, 1e-5f);
  EXPECT_NEAR(list.vertices()[2].x, 1, 1e-5f);
  EXPECT_NEAR(list.vertices()[2].y, 0.5f, 1e-5f);
  EXPECT_EQ(Draw().vertices().size(), 0u);
}

}  // namespace
}  // namespace pg::test
