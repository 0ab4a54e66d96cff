#pragma once
// UiModule: the UI of one engine, and one of its modules: after Update (before the
// components' LateUpdate) it lays out what changed. It is the pointer router's UI
// layer (presses go to the topmost target of the topmost
// canvas: screen canvases by sortingOrder, then world canvases) and, given to the
// render module as an overlay, draws the screen canvases above the world. Make it
// after the engine and before loading any UI (canvases join it when enabled);
// destroy it before the engine (its scenes may outlive it).
#include <vector>

#include "engine/input/pointer_router.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event_system.h"

namespace pg {

class ServiceRegistry;

class UiModule final : public EngineModule, public OverlaySource, public IPointerLayer {
 public:
  // Joins the engine whose services these are: provides itself, becomes its
  // router's UI layer and joins its frame.
  explicit UiModule(ServiceRegistry& services);
  ~UiModule() override;
  UiModule(const UiModule&) = delete;
  UiModule& operator=(const UiModule&) = delete;

  // Text measuring for layout (a label's preferred size) and sprite shapes for
  // sprite masks; not owned, null for none (headless).
  void SetResources(const FontMetrics* font, const SpriteAtlas* atlas);
  UiEventSystem& events() { return events_; }

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Root canvases, topmost first.
  const std::vector<Canvas*>& canvases();

  // Lays out every canvas that changed and refreshes their matrices.
  void UpdateLayout();
  // The topmost target at a screen point over all canvases.
  std::optional<UiHit> Raycast(Vec2 screen);

  void OnLateUpdate() override { UpdateLayout(); }

  bool Press(Vec2 position) override { return events_.Press(position); }
  void Move(Vec2 position, bool owned) override { events_.Move(position, owned); }
  void Release(Vec2 position) override { events_.Release(position); }

  // Screen canvases, bottom first, in the overlay's units (reference pixels over the viewport).
  void DrawOverlay(RenderContext& context) override;

 private:
  ServiceRegistry& services_;
  UiEventSystem events_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_;
  bool sortedValid_ = false;
  UiLayoutContext resources_;
};

}  // namespace pg
