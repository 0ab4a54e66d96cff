// One frame of 5,000 sprites from one atlas plus 200 text labels: the whole GL
// frame (collect, batch, upload, draw, finish) and the CPU half alone. Needs a
// display: run through scripts/with-display.sh. Also, without GL: collecting
// 3,000 sprites nested four deep under a turned, scaled board.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_collector.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace pg {
namespace {

// Measures how long a frame takes to collect and draw. The two GL benchmarks share one Bench,
// built on first use, which owns the engine, a hidden window, the render module and the filled
// scene; both skip with its error text when no render module could be made. One runs whole engine
// frames followed by Finish, the other collects the same scene into a draw list of its own and
// stops at the batches. The hierarchy benchmark touches none of this: it builds its own engine,
// atlas and board, so it needs no window.
constexpr int kSprites = 5000, kLabels = 200;
const char* kIcons[] = {"bench_coin", "bench_gem", "bench_drop", "bench_bolt"};

// The shape is an element left open after its last attribute, since the fill, the stroke and the
// closing "/>" are appended here. So "<circle cx='32' cy='32' r='28'" becomes a complete circle,
// while a shape that already ended in "/>" would give broken SVG.
std::string Icon(const char* colour, const char* shape) {
  return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>") + shape + " fill='" +
         colour + "' stroke='#0b2447' stroke-width='4'/></svg>";
}

// Members are destroyed in reverse order, so the render module goes before the window and the
// engine it was created from. Keep the engine first and render after window.
struct Bench {
  Engine engine{1};
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderModule> render;
  std::string error;

  // Either early return leaves render null and the scene unbuilt, so a caller must test render
  // before using anything else here.
  Bench() {
    WindowOptions wo;
    wo.hidden = true;
    wo.width = 540, wo.height = 1174;
    window = Window::Create(wo, &error);
    if (!window) return;
    render = RenderModule::Create(engine, *window, {}, &error);
    if (!render) return;
    auto& atlas = render->atlas();
    atlas.AddSvg(kIcons[0], Icon("#ffd23f", "<circle cx='32' cy='32' r='28'"));
    atlas.AddSvg(kIcons[1], Icon("#6ee7b7", "<path d='M32 4 L60 32 L32 60 L4 32 Z'"));
    atlas.AddSvg(kIcons[2], Icon("#4fc3f7", "<path d='M32 4 Q60 40 32 60 Q4 40 32 4 Z'"));
    atlas.AddSvg(kIcons[3], Icon("#ff9f1c", "<rect x='6' y='6' width='52' height='52' rx='12'"));
    atlas.Build();
    engine.AddModule(*window);
    engine.AddModule(*render);

    Scene& scene = engine.CreateScene("bench");
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().orthographicSize = 14.34f;
    for (int i = 0; i < kSprites; ++i) {
      // Fills 100 rows of 50. The first sprite sits at (-6.4, -14); the last, i = 4999, is in row
      // 99, column 49, at x = 49 * 0.26 - 6.4 = 6.34 and y = 99 * 0.28 - 14 = 13.72.
      int row = i / 50;
      GameObject& g = scene.CreateObject("sprite");
      g.transform().SetPosition(
          {static_cast<float>(i % 50) * 0.26f - 6.4f, static_cast<float>(row) * 0.28f - 14, 0});
      auto& r = g.AddComponent<SpriteRenderer>();
      r.sprite = kIcons[i % 4];
      // Seven orders against four icons: 4 and 7 share no factor, so each order holds all four
      // icons and neighbours in a row differ in both.
      r.sortingOrder = i % 7;
    }
    for (int i = 0; i < kLabels; ++i) {
      // Fifty rows of four, at twice the sprites' row spacing, so the labels spread over about the
      // same height: y runs from -14 to 49 * 0.56 - 14 = 13.44.
      int row = i / 4;
      GameObject& g = scene.CreateObject("label");
      g.transform().SetPosition(
          {static_cast<float>(i % 4) * 3.2f - 4.8f, static_cast<float>(row) * 0.56f - 14, 0});
      auto& t = g.AddComponent<TextRenderer>();
      // Each label mixes a colour tag, an inline sprite and bold text. The sprite name must match
      // the first entry of kIcons; the number runs from 0 to 199 * 37 = 7363.
      t.text = "<color=#ffd23f>" + std::to_string(i * 37) + "</color> <sprite name=bench_coin> <b>x2</b>";
      t.fontSize = 36;
      t.sortingOrder = 3;  // between the sprites' orders
    }
    engine.Frame(1.0f / 60);  // warm: glyphs, uploads, programs
  }
};

// The static is built on the first call and kept until exit. Both callers fetch it before their
// timed loop, so building the scene is never part of a result.
Bench& Shared() {
  static Bench b;
  return b;
}

void BM_RenderFrame(benchmark::State& state) {
  Bench& b = Shared();
  if (!b.render) {
    state.SkipWithError(("no GL: " + b.error).c_str());
    return;
  }
  for (auto _ : state) {
    b.engine.Frame(1.0f / 60);
    // Stays inside the loop so that its cost counts towards the frame.
    b.render->Finish();
  }
  state.counters["draw_calls"] = b.render->stats().drawCalls;
  state.counters["commands"] = b.render->stats().commands;
  state.counters["vertices"] = b.render->stats().vertices;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_CollectAndBatch(benchmark::State& state) {
  Bench& b = Shared();
  if (!b.render) {
    state.SkipWithError(("no GL: " + b.error).c_str());
    return;
  }
  DrawList list;
  size_t batches = 0;
  for (auto _ : state) {
    // Without this, the commands of earlier iterations would still be in the list and each pass
    // would batch more than the last.
    list.Clear();
    RenderContext ctx;
    ctx.list = &list;
    ctx.atlas = &b.render->atlas();
    ctx.font = &b.render->font();
    CollectRenderers(b.engine, ctx);
    // Asking for the batches inside the loop puts batching in the measured time along with
    // collecting.
    batches = list.Batches().size();
    benchmark::DoNotOptimize(batches);
  }
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_CollectAndBatch)->Unit(benchmark::kMillisecond);

// Board, 30 rows, 50 cells per row with a tile sprite, an icon sprite on each cell.
// Argument 1: one icon is switched off or on before every frame, as spawns and
// deaths do in a battle.
void BM_CollectSpritesInHierarchy(benchmark::State& state) {
  const bool toggleOne = state.range(0) != 0;
  Engine engine(1);
  SpriteAtlas atlas;
  atlas.AddSvg(kIcons[0], Icon("#ffd23f", "<circle cx='32' cy='32' r='28'"));
  atlas.AddSvg(kIcons[1], Icon("#6ee7b7", "<path d='M32 4 L60 32 L32 60 L4 32 Z'"));
  atlas.Build();
  Scene& scene = engine.CreateScene("bench");
  GameObject& board = scene.CreateObject("board");
  board.transform().SetPosition({0.5f, -2, 0});
  // The turn and the uneven nesting of scales and offsets reach every sprite through its parents,
  // so a world position takes the whole chain: board, row, cell, icon.
  board.transform().SetEulerAngles({0, 0, 3});
  board.transform().SetLocalScale({0.9f, 0.9f, 1});
  for (int row = 0; row < 30; ++row) {
    GameObject& r = scene.CreateObject("row", &board);
    r.transform().SetLocalPosition({-6.4f, static_cast<float>(row) * 0.28f - 14, 0});
    for (int i = 0; i < 50; ++i) {
      GameObject& cell = scene.CreateObject("cell", &r);
      cell.transform().SetLocalPosition({static_cast<float>(i) * 0.26f, 0, 0});
      auto& tile = cell.AddComponent<SpriteRenderer>();
      tile.sprite = kIcons[0];
      GameObject& icon = scene.CreateObject("icon", &cell);
      icon.transform().SetLocalScale({0.6f, 0.6f, 1});
      auto& mark = icon.AddComponent<SpriteRenderer>();
      mark.sprite = kIcons[1];
      mark.sortingOrder = 1;
    }
  }
  engine.Frame(1.0f / 60);
  // Row 15, cell 25, then the cell's only child, its icon: one from the middle of the board. The
  // indices follow the order of creation above, so giving cells another child ahead of the icon
  // would break this lookup.
  SpriteRenderer* toggled =
      board.transform().GetChild(15)->GetChild(25)->GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
  DrawList list;
  size_t commands = 0;
  for (auto _ : state) {
    if (toggleOne) toggled->SetEnabled(!toggled->enabled());
    list.Clear();
    RenderContext ctx;
    ctx.list = &list;
    // The font is not set, as this scene has no text.
    ctx.atlas = &atlas;
    CollectRenderers(engine, ctx);
    benchmark::DoNotOptimize(list.Batches().size());
    commands = list.commandCount();
  }
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_CollectSpritesInHierarchy)->ArgName("toggle_one")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
