#pragma once
// RectTransform: where a UI object sits in its parent's rectangle. The anchors
// (fractions of the parent's rectangle, 0..1) pick a point or, when min and max
// differ, a span of the parent; sizeDelta is the size beyond that span and
// anchoredPosition the offset of the pivot from the anchors' pivot-weighted point.
// The canvas's layout pass turns these into the object's local position and
// rect(); scale and rotation stay the Transform's own, so tweens can pop and spin
// UI without touching layout. Units are canvas units (reference pixels on a
// screen canvas). Every setter marks layout dirty; layout runs only then.
#include <cstdint>
#include <optional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/affine_2d.h"
#include "engine/ui/rect.h"

namespace pg {

class Canvas;

class RectTransform : public ComponentOf<RectTransform> {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchorMin(Vec2 v) { Change(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Change(anchorMax_, v); }
  void SetAnchors(Vec2 min, Vec2 max) { Change(anchorMin_, min), Change(anchorMax_, max); }
  void SetPivot(Vec2 v) { Change(pivot_, v); }
  void SetSizeDelta(Vec2 v) { Change(sizeDelta_, v); }
  void SetAnchoredPosition(Vec2 v) { Change(anchoredPosition_, v); }
  // Fills the parent, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle in the object's own space (the pivot at the origin), as of the
  // last layout.
  Rect rect() const { return rect_; }
  Vec2 size() const { return rect_.size; }
  // Local space to the canvas's root space (screen pixels for a screen canvas,
  // world units for a world canvas), as of the canvas's last walk.
  const Affine2D& rootMatrix() const { return rootMatrix_; }
  // A point of the canvas's root space in this object's space; none when the
  // object is squashed flat.
  std::optional<Vec2> RootToLocal(Vec2 rootPoint) const;
  // A screen point (pixels, y up) in this object's space; none when it is squashed
  // flat or sits on no canvas.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  // True when the screen point falls inside rect().
  bool ContainsScreenPoint(Vec2 screen) const;

  // The canvas that laid this out last; null before its first layout.
  Canvas* canvas() const { return canvas_.TryGet(); }

  // Grows whenever any rect transform or layout input changes; canvases compare it.
  static uint64_t layoutStamp() { return layoutStamp_; }
  static void MarkLayoutDirty() { ++layoutStamp_; }
  // Grows whenever a UI component is enabled or disabled (canvases then rebuild
  // their list of objects); it marks layout dirty too.
  static uint64_t structureStamp() { return structureStamp_; }
  static void MarkStructureDirty() { ++structureStamp_, ++layoutStamp_; }

 protected:
  void OnEnable() override { MarkStructureDirty(); }
  void OnDisable() override { MarkStructureDirty(); }

 private:
  friend class Canvas;
  friend class LayoutGroup;
  friend class ContentSizeFitter;
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkLayoutDirty();
  }

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{};
  // Results of the canvas's passes.
  Rect rect_{{-50, -50}, {100, 100}};
  Affine2D rootMatrix_;
  Ref<Canvas> canvas_;
  inline static uint64_t layoutStamp_ = 1;
  inline static uint64_t structureStamp_ = 1;
};

}  // namespace pg
