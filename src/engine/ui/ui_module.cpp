/*
 * Keeps the list of enabled canvases and serves the frame, the pointer and the overlay from it.
 * Layout, raycasts and drawing all start by rebuilding the sorted list of root canvases through
 * UpdateLayout. Raycasts walk that list from the top and drawing walks it from the bottom, so what
 * is seen on top is also hit first.
 */
#include "engine/ui/ui_module.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/service/service_registry.h"
#include "engine/ui/rect_transform.h"

namespace pg {

UiModule::UiModule(ServiceRegistry& services)
    : services_(services), events_([this](Vec2 screen) { return Raycast(screen); }) {
  services_.Provide(*this);
  // The router and the engine are both optional; without them the owner must call the module
  // itself.
  if (PointerRouter* router = services_.Find<PointerRouter>()) router->SetLayer(this);
  if (Engine* engine = services_.Find<Engine>()) engine->AddModule(*this);
}

UiModule::~UiModule() {
  if (Engine* engine = services_.Find<Engine>()) engine->RemoveModule(*this);
  services_.Withdraw(this);
  // Cleared only if it is still this module, so a layer set later by someone else stays in place.
  if (PointerRouter* router = services_.Find<PointerRouter>(); router && router->layer() == this)
    router->SetLayer(nullptr);
}

void UiModule::SetResources(const FontMetrics* font, const SpriteAtlas* atlas) {
  resources_.font = font;
  resources_.atlas = atlas;
  RectTransform::MarkLayoutDirty();  // labels measure differently now
}

void UiModule::Register(Canvas& canvas) {
  // Registering twice has no effect; the order of this list decides between canvases of equal
  // sorting order.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiModule::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

// Rebuilt on every call into the same vector, so the returned reference shows the new order after
// the next call.
const std::vector<Canvas*>& UiModule::canvases() {
  sorted_.clear();
  for (Canvas* c : canvases_)
    if (c->isRoot()) sorted_.push_back(c);
  // Screen canvases above world ones; higher sorting orders above lower; the later
  // enabled above the earlier at equal order.
  std::reverse(sorted_.begin(), sorted_.end());
  // The sort must be stable to keep the reversed order among equals: screen canvases A, B and C
  // with orders 5, 0 and 0 come out as A, C, B.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
    const bool sa = a->renderMode == Canvas::RenderMode::ScreenSpace;
    const bool sb = b->renderMode == Canvas::RenderMode::ScreenSpace;
    if (sa != sb) return sa;
    return a->sortingOrder > b->sortingOrder;
  });
  return sorted_;
}

void UiModule::UpdateLayout() {
  for (Canvas* c : canvases()) {
    c->UpdateLayout(resources_);
    c->UpdateMatrices();
  }
}

std::optional<UiHit> UiModule::Raycast(Vec2 screen) {
  // Brings rects and matrices up to date before the test, and refills sorted_ for the loop below.
  UpdateLayout();
  for (Canvas* c : sorted_) {
    if (!c->isActiveAndEnabled()) continue;
    std::optional<Vec2> root = c->ScreenToRoot(screen);
    if (!root) continue;
    // The first hit ends the search, even one that is not interactable, so it blocks the canvases
    // below.
    if (std::optional<UiHit> hit = c->Raycast(*root, resources_.atlas)) return hit;
  }
  return std::nullopt;
}

void UiModule::DrawOverlay(RenderContext& context) {
  // Takes the renderer's font and atlas only when neither has been set; done before the layout so
  // that labels can be measured in this frame.
  if (!resources_.font && !resources_.atlas) SetResources(context.font, context.atlas);
  UpdateLayout();
  // Canvas units map to screen pixels; the overlay spans the reference size over the viewport.
  const Affine2D toOverlay = Affine2D::Scale(
      {static_cast<float>(Screen::kReferenceWidth) / static_cast<float>(std::max(1, Screen::width())),
       static_cast<float>(Screen::kReferenceHeight) / static_cast<float>(std::max(1, Screen::height()))});
  int order = 0;
  // Backwards through a topmost-first list, so the topmost canvas gets the highest order.
  for (auto it = sorted_.rbegin(); it != sorted_.rend(); ++it) {
    Canvas* c = *it;
    if (c->renderMode != Canvas::RenderMode::ScreenSpace) continue;
    context.list->SetSorting(0, order++);
    c->DrawTree(context, toOverlay);
  }
  // Emitted quads leave their own material set on the list; this keeps the last one from carrying
  // over to later drawing.
  context.list->SetMaterial(nullptr);
}

}  // namespace pg
