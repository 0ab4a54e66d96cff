// The UI's per-frame work on a screen of 500 elements: a deck list of 100 cards
// (frame, icon, name, level badge, level text) in a masked scroll view, laid out
// by a vertical layout group with a content size fitter. Each phase is measured
// on its own and as a whole frame, with the list scrolled a little every frame
// (a change: the whole layout reruns) and without.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_text.h"

namespace pg {
namespace {

// Measures layout, hit testing and draw list building for a long scrolling list, without a window
// or GL. DeckListScreen builds the whole canvas in its constructor and lays it out once, so each
// benchmark starts from a finished screen of its own. The benchmarks then call UpdateLayout,
// Raycast or Draw alone, or all three in frame order. Where an argument asks for change, Scroll
// moves the list before each pass.
class DeckListScreen {
 public:
  static constexpr int kCards = 100;

  DeckListScreen() {
    // The screen size is static state that outlives this object, so it is set before the layout
    // that follows, and the destructor sets it again.
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    std::string error;
    const std::string path = Font::DefaultFontPath(&error);
    // The font stays null if there is no default path or opening it fails; ui and Draw are then
    // given null.
    if (!path.empty()) font = Font::Open(path, 64, &error);
    atlas.Build();
    ui.SetResources(font.get(), &atlas);
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& view = Child(root, "Viewport", {0.5f, 0.5f}, {1200, 2000});
    view.AddComponent<RectMask>();
    view.AddComponent<UiImage>().color = {0, 0, 0, 0.3f};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // Pinned by its top left corner, so the list grows downwards. Its height starts at 0 and is
    // left to the fitter: 100 cards of 160, 99 gaps of 12 and 40 of padding make 17228, far more
    // than the 2000 of the viewport.
    GameObject& list = Child(view, "Content", {0, 1}, {1200, 0});
    list.GetComponent<RectTransform>()->SetPivot({0, 1});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.spacing = 12;
    column.padding = {20, 20, 20, 20};
    column.controlChildCross = true;
    auto& fitter = list.AddComponent<ContentSizeFitter>();
    fitter.fitHeight = true;
    content = list.GetComponent<RectTransform>();
    scroll.content = content;
    for (int i = 0; i < kCards; ++i) {
      // The width is what the column leaves inside its padding: 1200 - 20 - 20 = 1160.
      GameObject& card = Child(list, "Card", {0, 1}, {1160, 160});
      UiImage& frame = card.AddComponent<UiImage>();
      frame.type = UiImage::Type::Sliced;
      frame.sliceBorder = {12, 12, 12, 12};
      // Fractional anchors place the parts along the card: the icon centres at 0.1 * 1160 = 116
      // from the left edge, the badge at 1044.
      Child(card, "Icon", {0.1f, 0.5f}, {120, 120}).AddComponent<UiImage>();
      UiText& name = Child(card, "Name", {0.5f, 0.5f}, {600, 60}).AddComponent<UiText>();
      name.SetText("Card <b>" + std::to_string(i) + "</b>");
      name.SetFontSize(48);
      GameObject& badge = Child(card, "Badge", {0.9f, 0.5f}, {100, 100});
      badge.AddComponent<UiImage>().color = {1, 0.8f, 0, 1};
      UiText& level = Child(badge, "Level", {0.5f, 0.5f}, {100, 100}).AddComponent<UiText>();
      level.SetText(std::to_string(1 + i % 9));
      level.SetFontSize(40);
    }
    ui.UpdateLayout();
  }
  ~DeckListScreen() { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  // The step flips sign before use, so calls move the list by -1, +1, -1 and so on. Each call is a
  // real change, yet the list never drifts however many iterations run.
  void Scroll() {
    step_ = -step_;
    content->SetAnchoredPosition(content->anchoredPosition() + Vec2{0, step_});
  }
  void Draw() {
    list.Clear();
    RenderContext context;
    context.list = &list;
    context.atlas = &atlas;
    context.font = font.get();
    ui.DrawOverlay(context);
    benchmark::DoNotOptimize(list.Batches().size());
  }

  // Order matters here: the scene is created from the engine and ui takes the engine's services,
  // so both must come after it. The quiet log comes first and so outlasts them all.
  bench::QuietLog quiet;
  Engine engine{1};
  Scene& scene = engine.CreateScene("ui");
  UiModule ui{engine.services()};
  std::unique_ptr<Font> font;
  SpriteAtlas atlas;
  DrawList list;
  RectTransform* content = nullptr;

 private:
  // Both anchors are the same point, so the element does not stretch with its parent and the size
  // delta is its full size. The RectTransform is always added here, which is why callers use
  // GetComponent without a null check.
  GameObject& Child(GameObject& parent, const char* name, Vec2 anchor, Vec2 size) {
    GameObject& g = scene.CreateObject(name, &parent);
    RectTransform& r = g.AddComponent<RectTransform>();
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    return g;
  }
  float step_ = 1;
};

void BM_UiDeckListLayout(benchmark::State& state) {
  DeckListScreen screen;
  const bool change = state.range(0) != 0;
  for (auto _ : state) {
    if (change) screen.Scroll();
    screen.ui.UpdateLayout();
  }
}
BENCHMARK(BM_UiDeckListLayout)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UiDeckListHitTest(benchmark::State& state) {
  DeckListScreen screen;
  float y = 500;
  for (auto _ : state) {
    // Moves the pointer down 7 at a time so that successive tests hit different places: 507, 514
    // and on to 2306, the first value above 2300, then back to 500.
    y = y > 2300 ? 500 : y + 7;
    benchmark::DoNotOptimize(screen.ui.Raycast({1100, y}));
  }
}
BENCHMARK(BM_UiDeckListHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiDeckListDrawList(benchmark::State& state) {
  DeckListScreen screen;
  const bool change = state.range(0) != 0;
  // The loop makes no UpdateLayout call of its own, unlike the whole frame below.
  for (auto _ : state) {
    if (change) screen.Scroll();
    screen.Draw();
  }
}
BENCHMARK(BM_UiDeckListDrawList)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame: layout, a hit test for the pointer, the draw list.
void BM_UiDeckListFrame(benchmark::State& state) {
  DeckListScreen screen;
  const bool change = state.range(0) != 0;
  for (auto _ : state) {
    if (change) screen.Scroll();
    // Layout runs after the scroll and before the other two, so the hit test and the drawing both
    // see the moved cards.
    screen.ui.UpdateLayout();
    benchmark::DoNotOptimize(screen.ui.Raycast({1100, 1400}));
    screen.Draw();
  }
}
BENCHMARK(BM_UiDeckListFrame)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
