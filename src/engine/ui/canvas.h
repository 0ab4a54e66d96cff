#pragma once
// Canvas: the root of a UI tree. Every object below it carries a RectTransform;
// the canvas lays them out (only when something changed), draws their graphics in
// hierarchy order (later siblings on top) and finds the topmost raycast target
// under the pointer, through the canvas groups and masks on the way.
//
// A screen canvas covers the screen: its size is the screen's over the scaler's
// factor, its origin the bottom-left corner; the UI module draws it above the
// world, screen canvases in sortingOrder (higher on top). A world canvas is a
// rectangle of its own RectTransform's size placed by its Transform in the world
// and drawn by the cameras like any renderer (canvas units scaled by the Transform).
// A Canvas inside another canvas's tree is only a part of that tree, unless it
// overrides sorting: its subtree is then drawn after the rest of the tree (by
// sortingOrder among such subtrees) and hit before it, and only when its object
// also carries a GraphicRaycaster; without one, nothing in it takes the pointer.
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/affine_2d.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_draw_context.h"

namespace pg {

class CanvasGroup;
class ContentSizeFitter;
class GraphicRaycaster;
class Graphic;
class LayoutGroup;
class RectMask;
class RectTransform;
class SpriteMask;

// The topmost raycast target under a point.
struct UiHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  bool interactable = true;  // false under a non-interactable canvas group: it blocks, takes nothing
};

class Canvas : public ComponentOf<Canvas, Renderer> {
 public:
  enum class RenderMode { ScreenSpace, WorldSpace };
  RenderMode renderMode = RenderMode::ScreenSpace;
  CanvasScaler scaler;  // screen canvases
  bool overrideSorting = false;  // nested canvases: lift the subtree above its tree

  // Screen pixels per canvas unit (1 for a world canvas).
  float scaleFactor() const { return scaleFactor_; }
  // The root rectangle's size, canvas units, as of the last layout.
  Vec2 size() const;
  // True for a canvas that is the root of its tree (not inside another canvas).
  bool isRoot() const;

  // Lays the tree out when a rect transform, a layout input or the screen changed
  // since the last time; true when it ran.
  bool UpdateLayout(const UiLayoutContext& context);
  // Recomputes every object's root matrix from the transforms (scale and rotation
  // tweens move UI without a layout).
  void UpdateMatrices();
  // The topmost raycast target at a point of the root space (screen pixels for a
  // screen canvas, world units for a world canvas).
  std::optional<UiHit> Raycast(Vec2 rootPoint, const SpriteAtlas* atlas = nullptr) const;
  // A screen point in the root space; none when a world canvas has no camera mapping.
  std::optional<Vec2> ScreenToRoot(Vec2 screen) const;
  // Draws the tree into context.list; `rootToList` maps the root space to the list's.
  void DrawTree(RenderContext& context, const Affine2D& rootToList) const;

  // World canvases draw here, when a camera collects them; screen canvases do not.
  void Draw(RenderContext& context) const override;

  int layoutPasses() const { return layoutPasses_; }  // how often the layout ran

 protected:
  void OnRendererEnable() override;
  void OnRendererDisable() override;

 private:
  struct Node {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* rectMask = nullptr;
    SpriteMask* spriteMask = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    const Canvas* nested = nullptr;             // an enabled canvas on a node below the root
    const GraphicRaycaster* raycaster = nullptr;  // an enabled raycaster on that node
    int parent = -1;
    int end = 0;  // one past the last node of its subtree
  };
  void RebuildNodes();
  void Collect(GameObject& object, int parent);
  void LayoutTree(const UiLayoutContext& context);
  Rect RootRect() const;
  bool Lifted(int k) const;
  // The lifted subtrees met by a walk, in drawing order (lowest sortingOrder first).
  void SortLifted(std::vector<int>& lifted) const;
  int RaycastRange(int begin, int end, bool deferLifted, Vec2 point, const SpriteAtlas* atlas,
                   std::vector<int>* lifted) const;

  std::vector<Node> nodes_;
  uint64_t nodesHierarchy_ = ~0ull, nodesStamp_ = 0;
  uint64_t laidOutStamp_ = 0;
  Vec2 laidOutScreen_{-1, -1};
  float scaleFactor_ = 1;
  int layoutPasses_ = 0;
  // Scratch of the layout pass.
  std::vector<Vec2> preferred_;
};

}  // namespace pg
