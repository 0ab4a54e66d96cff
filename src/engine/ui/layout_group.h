#pragma once
// Layout groups place the active children of their object inside its rect, less
// padding, in hierarchy order. They drive each child's anchors (top-left), pivot
// and position, and, where they control a size, its size; a child's own values are
// overwritten on every layout. The children's block is aligned in the free room
// by childAlignment. A group's preferred size (padding, children, spacing) is what
// a ContentSizeFitter on the same object fits to. Settings changed after the first
// layout take effect at the next one (RectTransform::MarkLayoutDirty asks for it).
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/rect.h"

namespace pg {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

// In reading order, which AlignmentFractions relies on.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Horizontal fraction (0 left, 0.5 centre, 1 right) and vertical (0 top ... 1 bottom).
Vec2 AlignmentFractions(ChildAlignment alignment);

class LayoutGroup : public Component {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  // What the group wants for itself, from its children's preferred sizes.
  virtual Vec2 PreferredSize(const std::vector<Vec2>& childSizes) const = 0;
  // Places `children` (their preferred sizes in `childSizes`) inside `rect`, the
  // group's own rect.
  virtual void Place(const Rect& rect, const std::vector<RectTransform*>& children,
                     const std::vector<Vec2>& childSizes) const = 0;
  // True when the rect Place was given makes the preferred size given before it
  // wrong (a flexible grid's rows depend on its width): the layout runs once more.
  virtual bool PreferredSizeStale() const { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Puts a child's top-left corner at `topLeft` (in the group's space) with `size`.
  static void PlaceChild(RectTransform& child, const Rect& parent, Vec2 topLeft, Vec2 size);
};

// A row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup). Along the axis
// each child keeps its preferred size; across it, with controlChildCross, the child
// is stretched to the inner size.
class BoxLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildCross = false;

  Vec2 PreferredSize(const std::vector<Vec2>& childSizes) const override;
  void Place(const Rect& rect, const std::vector<RectTransform*>& children,
             const std::vector<Vec2>& childSizes) const override;

 protected:
  explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, BoxLayoutGroup> {
 public:
  HorizontalLayoutGroup() : ComponentOf(false) {}
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, BoxLayoutGroup> {
 public:
  VerticalLayoutGroup() : ComponentOf(true) {}
};

// Cells of cellSize, left to right then top to bottom. Flexible fits as many
// columns as the width allows; FixedColumnCount and FixedRowCount fix one side.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for `count` children inside an inner width.
  void GridShape(int count, float innerWidth, int* columns, int* rows) const;
  Vec2 PreferredSize(const std::vector<Vec2>& childSizes) const override;
  void Place(const Rect& rect, const std::vector<RectTransform*>& children,
             const std::vector<Vec2>& childSizes) const override;
  bool PreferredSizeStale() const override;

 private:
  // The width last placed into, for a flexible grid's preferred height, and the
  // width the last preferred size assumed.
  mutable float lastInnerWidth_ = -1, assumedInnerWidth_ = -1;
};

// ContentSizeFitter: sets its object's size, on each fitted axis, to the preferred
// size of what it holds: its layout group's, else its graphic's (a label's text).
// Use it on point-anchored axes; a stretched axis is left alone.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  bool fitWidth = false, fitHeight = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pg
