/*
 * Turns the UI objects under a canvas into one flat list, then lays them out, hit-tests them and
 * draws them by walking that list. Nodes stand in depth-first order and carry the end of their
 * subtree, so a walk skips a subtree with one jump. UpdateLayout rebuilds the list when it is
 * stale and writes rects and local positions. UpdateMatrices then composes the matrices that
 * Raycast and DrawTree read, so it has to run after layout and before either of them. Nested
 * canvases that override sorting are left out of the main walk and handled afterwards, in sorting
 * order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/screen.h"
#include "engine/service/current_services.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_mask.h"
#include "engine/ui/ui_module.h"

namespace pg {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
  T* c = object.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// The first enabled one of several (a lift may add a canvas beside a disabled one).
template <class T>
T* FirstEnabled(const GameObject& object) {
  std::vector<T*> all;
  object.GetComponents(all);
  for (T* c : all)
    if (c->enabled()) return c;
  return nullptr;
}

// The screen-aligned bounds of a rect under a map.
Rect Bounds(const Affine2D& m, const Rect& r) {
  // All four corners are mapped because a rotation can make any of them the extreme one. A unit
  // square turned by 45 degrees gets bounds about 1.41 wide, so a turned mask clips to this larger
  // box.
  const Vec2 p[4] = {m.Apply(r.min), m.Apply({r.max().x, r.min.y}), m.Apply(r.max()),
                     m.Apply({r.min.x, r.max().y})};
  Vec2 lo = p[0], hi = p[0];
  for (const Vec2& q : p)
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  return {lo, hi - lo};
}

Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

Vec2 Canvas::size() const { return RootRect().size; }

bool Canvas::isRoot() const {
  // The search starts at the parent so that this canvas does not count as its own ancestor.
  const GameObject* parent = gameObject().parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::OnRendererEnable() {
  // An outer canvas may list this one as a nested node, so lists are marked stale even when there
  // is no UiModule to register with.
  RectTransform::MarkStructureDirty();
  if (UiModule* ui = FindService<UiModule>()) ui->Register(*this);
}

void Canvas::OnRendererDisable() {
  RectTransform::MarkStructureDirty();
  if (UiModule* ui = FindService<UiModule>()) ui->Unregister(*this);
}

Rect Canvas::RootRect() const {
  // Pixels become canvas units: a 1920 x 1080 screen at scale factor 2 gives a 960 x 540 rect. The
  // factor must therefore be current before layout asks for this rect.
  if (renderMode == RenderMode::ScreenSpace) return {{0, 0}, ScreenSize() / scaleFactor_};
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) return {};
  // The local origin is the pivot: a size of 200 x 100 with pivot (0.5, 0.5) puts the minimum at
  // (-100, -50).
  return {{-own->pivot().x * own->sizeDelta().x, -own->pivot().y * own->sizeDelta().y}, own->sizeDelta()};
}

void Canvas::RebuildNodes() {
  nodes_.clear();
  nodes_.push_back({});
  // This reference holds only until Collect appends, since growing the vector may move the nodes;
  // that is why the end is set through nodes_[0] below.
  Node& root = nodes_.back();
  root.rect = GetComponent<RectTransform>();
  const GameObject& self = gameObject();
  root.graphic = Enabled<Graphic>(self);
  root.group = Enabled<CanvasGroup>(self);
  root.rectMask = Enabled<RectMask>(self);
  root.spriteMask = Enabled<SpriteMask>(self);
  root.layout = Enabled<LayoutGroup>(self);
  root.fitter = nullptr;  // the root's size is the screen's or its own
  for (Transform* child : self.transform().children()) Collect(child->gameObject(), 0);
  nodes_[0].end = static_cast<int>(nodes_.size());
  nodesHierarchy_ = Transform::hierarchyStamp();
  nodesStamp_ = RectTransform::structureStamp();
}

void Canvas::Collect(GameObject& object, int parent) {
  if (!object.activeSelf()) return;
  RectTransform* rect = Enabled<RectTransform>(object);
  if (!rect) return;  // not UI: nothing of it is laid out, drawn or hit
  // Parents come before their children. If the root holds A and D, and A holds B and C, the
  // indices are A 1, B 2, C 3, D 4, and the ends are 4 for A and 5 for the root.
  const int index = static_cast<int>(nodes_.size());
  Node node;
  node.rect = rect;
  node.graphic = Enabled<Graphic>(object);
  node.group = Enabled<CanvasGroup>(object);
  node.rectMask = Enabled<RectMask>(object);
  node.spriteMask = Enabled<SpriteMask>(object);
  node.layout = Enabled<LayoutGroup>(object);
  node.fitter = Enabled<ContentSizeFitter>(object);
  node.nested = FirstEnabled<Canvas>(object);
  node.raycaster = node.nested ? FirstEnabled<GraphicRaycaster>(object) : nullptr;
  node.parent = parent;
  nodes_.push_back(node);
  rect->canvas_ = this;
  for (Transform* child : object.transform().children()) Collect(child->gameObject(), index);
  nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

bool Canvas::UpdateLayout(const UiLayoutContext& context) {
  // The list must be current first, because the layout passes follow its pointers and subtree
  // ends.
  if (nodesHierarchy_ != Transform::hierarchyStamp() || nodesStamp_ != RectTransform::structureStamp())
    RebuildNodes();
  const Vec2 screen = ScreenSize();
  if (laidOutStamp_ == RectTransform::layoutStamp() && screen == laidOutScreen_) return false;
  // Set before LayoutTree, which sizes the root by dividing the screen by this factor.
  scaleFactor_ = renderMode == RenderMode::ScreenSpace ? scaler.ScaleFactor(screen) : 1.0f;
  LayoutTree(context);
  // A flexible grid learns its width only when placed; one more pass settles it.
  if (std::any_of(nodes_.begin(), nodes_.end(),
                  [](const Node& n) { return n.layout && n.layout->PreferredSizeStale(); }))
    LayoutTree(context);
  // Read after the passes, so a stamp change they cause themselves does not trigger another layout
  // next time.
  laidOutStamp_ = RectTransform::layoutStamp();
  laidOutScreen_ = screen;
  ++layoutPasses_;
  return true;
}

void Canvas::LayoutTree(const UiLayoutContext& context) {
  const size_t n = nodes_.size();
  preferred_.assign(n, Vec2{});
  std::vector<Vec2> childSizes;
  std::vector<RectTransform*> children;
  auto gather = [&](size_t i) {
    childSizes.clear(), children.clear();
    // Jumping to a node's end lands on its next sibling, so only direct children are gathered.
    // With children at 1 (end 4) and 4 (end 5), j goes 1, 4, 5 and stops.
    for (int j = static_cast<int>(i) + 1; j < nodes_[i].end; j = nodes_[static_cast<size_t>(j)].end) {
      children.push_back(nodes_[static_cast<size_t>(j)].rect);
      childSizes.push_back(preferred_[static_cast<size_t>(j)]);
    }
  };
  // Children before parents: what each object would like to be.
  for (size_t k = n; k-- > 0;) {
    Node& node = nodes_[k];
    // The stored size is the fallback; a layout group's wish takes precedence over the graphic's.
    Vec2 want = node.rect ? node.rect->sizeDelta_ : Vec2{};
    if (node.layout) {
      gather(k);
      want = node.layout->PreferredSize(childSizes);
    } else if (node.graphic) {
      if (std::optional<Vec2> p = node.graphic->PreferredSize(context)) want = *p;
    }
    preferred_[k] = want;
    if (node.fitter) {
      RectTransform& r = *node.rect;
      // Only where the anchors coincide is sizeDelta the full size; on a stretched axis it is an
      // offset from the anchored span, so the fitter leaves it alone.
      if (node.fitter->fitWidth && r.anchorMin_.x == r.anchorMax_.x) r.sizeDelta_.x = want.x;
      if (node.fitter->fitHeight && r.anchorMin_.y == r.anchorMax_.y) r.sizeDelta_.y = want.y;
    }
  }
  // Parents before children: rects and positions.
  const Rect root = RootRect();
  if (nodes_[0].rect) nodes_[0].rect->rect_ = root;
  if (nodes_[0].layout) {
    gather(0);
    nodes_[0].layout->Place(root, children, childSizes);
  }
  for (size_t k = 1; k < n; ++k) {
    Node& node = nodes_[k];
    RectTransform& r = *node.rect;
    // The root is a special case because the canvas object may lack a RectTransform; Collect
    // admits no other node without one.
    const Rect parent = node.parent == 0 ? root : nodes_[static_cast<size_t>(node.parent)].rect->rect_;
    const Vec2 aMin{parent.min.x + r.anchorMin_.x * parent.size.x,
                    parent.min.y + r.anchorMin_.y * parent.size.y};
    const Vec2 aMax{parent.min.x + r.anchorMax_.x * parent.size.x,
                    parent.min.y + r.anchorMax_.y * parent.size.y};
    // With a parent spanning -200 to 200, anchors 0 and 1 and a sizeDelta of -20, the width is
    // 380. A pivot of 0.5 and an anchored offset of 10 then put the object at x = 10, with its own
    // rect starting at -190.
    const Vec2 size = aMax - aMin + r.sizeDelta_;
    const Vec2 at{aMin.x + (aMax.x - aMin.x) * r.pivot_.x + r.anchoredPosition_.x,
                  aMin.y + (aMax.y - aMin.y) * r.pivot_.y + r.anchoredPosition_.y};
    r.rect_ = {{-r.pivot_.x * size.x, -r.pivot_.y * size.y}, size};
    Transform& t = r.transform();
    const Vec3 local = t.localPosition();
    // Writing only on a real change leaves the transforms of a settled tree untouched; z is not
    // the layout's to decide and is kept.
    if (local.x != at.x || local.y != at.y) t.SetLocalPosition({at.x, at.y, local.z});
    if (node.layout) {
      gather(k);
      // Runs before the loop reaches the children, so whatever the group changes in their
      // RectTransforms counts when their own rects are computed.
      node.layout->Place(r.rect_, children, childSizes);
    }
  }
}

void Canvas::UpdateMatrices() {
  if (nodes_.empty()) return;
  Affine2D root = renderMode == RenderMode::ScreenSpace ? Affine2D::Scale({scaleFactor_, scaleFactor_})
                                                        : Affine2D::FromWorld(transform());
  if (nodes_[0].rect) nodes_[0].rect->rootMatrix_ = root;
  // Ascending order guarantees that the parent's matrix is already this pass's. The local
  // transforms must hold the positions LayoutTree wrote.
  for (size_t k = 1; k < nodes_.size(); ++k) {
    const Node& node = nodes_[k];
    const Affine2D& parent =
        node.parent == 0 ? root : nodes_[static_cast<size_t>(node.parent)].rect->rootMatrix_;
    node.rect->rootMatrix_ = parent * Affine2D::FromLocal(node.rect->transform());
  }
}

std::optional<Vec2> Canvas::ScreenToRoot(Vec2 screen) const {
  // The result is in the space the root matrices map into: pixels for a screen-space canvas, world
  // units otherwise.
  if (renderMode == RenderMode::ScreenSpace) return screen;
  const Pointer* pointer = FindService<Pointer>();
  if (!pointer || !pointer->hasScreenToWorld()) return std::nullopt;
  return pointer->ScreenToWorld(screen);
}

bool Canvas::Lifted(int k) const {
  const Canvas* nested = nodes_[static_cast<size_t>(k)].nested;
  return k > 0 && nested && nested->overrideSorting;
}

void Canvas::SortLifted(std::vector<int>& lifted) const {
  // Stability keeps hierarchy order among equals: nodes 3, 7 and 9 with orders 5, 1 and 5 come out
  // as 7, 3, 9.
  std::stable_sort(lifted.begin(), lifted.end(), [this](int a, int b) {
    const Canvas* x = nodes_[static_cast<size_t>(a)].nested;
    const Canvas* y = nodes_[static_cast<size_t>(b)].nested;
    return x->sortingOrder < y->sortingOrder;
  });
}

// The last hit node of [begin, end), or -1. With deferLifted, lifted subtrees the
// walk reaches are skipped and listed instead.
int Canvas::RaycastRange(int begin, int end, bool deferLifted, Vec2 point, const SpriteAtlas* atlas,
                         std::vector<int>* lifted) const {
  int found = -1;
  const Affine2D rootMatrix = renderMode == RenderMode::ScreenSpace
                                  ? Affine2D::Scale({scaleFactor_, scaleFactor_})
                                  : Affine2D::FromWorld(transform());
  for (int k = begin; k < end;) {
    const Node& node = nodes_[static_cast<size_t>(k)];
    // Without deferral a lifted canvas inside the range is walked in place, so `lifted` may be
    // null then.
    if (deferLifted && Lifted(k)) {
      lifted->push_back(k);
      k = node.end;
      continue;
    }
    if (node.group && !node.group->blocksRaycasts) {
      k = node.end;
      continue;
    }
    const Affine2D& m = node.rect ? node.rect->rootMatrix_ : rootMatrix;
    const Rect rect = node.rect ? node.rect->rect_ : RootRect();
    // A map squashed to zero has no inverse, so this node cannot be hit, but its children are
    // still tried unless it is a mask.
    std::optional<Affine2D> inverse = m.Inverse();
    std::optional<Vec2> local;
    if (inverse) local = inverse->Apply(point);
    const bool inside = local && rect.Contains(*local);
    // This skip also guarantees that `local` holds a value when the sprite mask reads it below.
    if ((node.rectMask || node.spriteMask) && !inside) {
      k = node.end;
      continue;
    }
    if (node.spriteMask && !node.spriteMask->Passes(*local, rect, atlas)) {
      k = node.end;
      continue;
    }
    if (inside && node.graphic && node.graphic->raycastTarget && node.graphic->HitTest(*local)) found = k;
    ++k;
  }
  return found;
}

std::optional<UiHit> Canvas::Raycast(Vec2 point, const SpriteAtlas* atlas) const {
  if (nodes_.empty()) return std::nullopt;
  std::vector<int> lifted;
  int found = RaycastRange(0, static_cast<int>(nodes_.size()), true, point, atlas, &lifted);
  SortLifted(lifted);
  for (int k : lifted) {
    if (!nodes_[static_cast<size_t>(k)].raycaster) continue;  // drawn above, but takes no pointer
    // Masks and groups above k need no second test: had one refused the point, the first walk
    // would have skipped k and not listed it. Orders ascend, so a later hit replaces an earlier
    // one.
    if (int hit = RaycastRange(k, nodes_[static_cast<size_t>(k)].end, false, point, atlas, nullptr); hit >= 0)
      found = hit;
  }
  if (found < 0) return std::nullopt;
  UiHit hit;
  hit.graphic = nodes_[static_cast<size_t>(found)].graphic;
  hit.object = &hit.graphic->gameObject();
  // One non-interactable group anywhere up the chain is enough. The hit is still returned, merely
  // marked.
  for (int k = found; k >= 0; k = nodes_[static_cast<size_t>(k)].parent)
    if (const CanvasGroup* g = nodes_[static_cast<size_t>(k)].group; g && !g->interactable)
      hit.interactable = false;
  return hit;
}

void Canvas::DrawTree(RenderContext& context, const Affine2D& rootToList) const {
  if (nodes_.empty() || !context.list) return;
  struct State {
    float alpha;
    std::optional<Rect> clip;
  };
  static thread_local std::vector<State> states;
  // Old entries may remain, but a node is reached only after its parent's state was written in
  // this call, since skipping a parent skips its subtree. Lifted subtrees likewise inherit the
  // alpha and clip their parent got in the first walk.
  states.resize(nodes_.size());
  const Affine2D rootMatrix = renderMode == RenderMode::ScreenSpace
                                  ? Affine2D::Scale({scaleFactor_, scaleFactor_})
                                  : Affine2D::FromWorld(transform());
  UiDrawContext ui;
  ui.render = &context;
  std::vector<int> lifted;
  // Draws [begin, end); with `defer`, lifted subtrees are listed for later instead.
  auto drawRange = [&](int begin, int end, bool defer) {
    for (int k = begin; k < end;) {
      const Node& node = nodes_[static_cast<size_t>(k)];
      if (defer && Lifted(k)) {
        lifted.push_back(k);
        k = node.end;
        continue;
      }
      State s =
          node.parent < 0 ? State{context.alpha, std::nullopt} : states[static_cast<size_t>(node.parent)];
      // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws at 0.25.
      if (node.group) s.alpha *= node.group->groupAlpha();
      if (s.alpha <= 0) {
        k = node.end;  // faded out: nothing below it shows
        continue;
      }
      const Affine2D m = rootToList * (node.rect ? node.rect->rootMatrix_ : rootMatrix);
      const Rect rect = node.rect ? node.rect->rect_ : RootRect();
      if (node.rectMask || node.spriteMask) {
        const Rect bounds = Bounds(m, rect);
        // Nested masks can only narrow the clip; once it is empty the whole subtree is dropped.
        s.clip = s.clip ? s.clip->Intersect(bounds) : bounds;
        if (s.clip->size.x <= 0 || s.clip->size.y <= 0) {
          k = node.end;
          continue;
        }
      }
      states[static_cast<size_t>(k)] = s;
      if (node.graphic) {
        ui.matrix = m;
        ui.alpha = s.alpha;
        ui.clip = s.clip;
        ui.material = node.graphic->material.get();
        node.graphic->DrawGraphic(ui);
      }
      ++k;
    }
  };
  drawRange(0, static_cast<int>(nodes_.size()), true);
  SortLifted(lifted);
  for (int k : lifted) drawRange(k, nodes_[static_cast<size_t>(k)].end, false);
}

void Canvas::Draw(RenderContext& context) const {
  if (renderMode != RenderMode::WorldSpace) return;
  // Cameras draw after LateUpdate: bring the tree up to date with this frame.
  auto* self = const_cast<Canvas*>(this);
  UiLayoutContext layout;
  layout.font = context.font;
  layout.atlas = context.atlas;
  // Costs little when nothing changed, as matching stamps end it early. The matrices are
  // recomposed regardless, since the canvas itself may have moved in the world.
  self->UpdateLayout(layout);
  self->UpdateMatrices();
  Begin(context);
  // The root matrix already holds the world pose, so the list needs no further map.
  DrawTree(context, Affine2D{});
  context.list->SetMaterial(sharedMaterial.get());
}

}  // namespace pg
