/*
 * Measures and places the children of row, column and grid groups. PreferredSize turns the
 * children's sizes into the group's own wish; Place then takes the rect the group really got,
 * shrinks it by the padding, aligns the whole block by AlignmentFractions and hands each child's
 * top-left corner to PlaceChild. A grid also carries state between the two: Place records the
 * inner width, the next PreferredSize measures with it, and PreferredSizeStale compares the two
 * widths, so measuring has to come before placing.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace pg {

Vec2 AlignmentFractions(ChildAlignment alignment) {
  const int i = static_cast<int>(alignment);
  // The enum value is row * 3 + column: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 =
  // 1 gives 0.5 down.
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// The canvas keeps layout group and fitter pointers in its node list, so switching one on or off
// has to rebuild that list, not just repeat the layout.
void LayoutGroup::OnEnable() { RectTransform::MarkStructureDirty(); }
void LayoutGroup::OnDisable() { RectTransform::MarkStructureDirty(); }
void ContentSizeFitter::OnEnable() { RectTransform::MarkStructureDirty(); }
void ContentSizeFitter::OnDisable() { RectTransform::MarkStructureDirty(); }

void LayoutGroup::PlaceChild(RectTransform& child, const Rect& parent, Vec2 topLeft, Vec2 size) {
  // Writes the fields directly, since the setters would mark layout dirty from within the layout
  // itself.
  child.anchorMin_ = child.anchorMax_ = {0, 1};
  child.sizeDelta_ = size;
  const Vec2 pivotAt{topLeft.x + child.pivot_.x * size.x, topLeft.y - (1 - child.pivot_.y) * size.y};
  // Relative to the parent's top-left anchor: a 100x40 child with a centred pivot in that very
  // corner gets (50, -20).
  child.anchoredPosition_ = pivotAt - Vec2{parent.min.x, parent.max().y};
}

namespace {

Rect Inner(const Rect& r, const Padding& p) {
  // Padding larger than the rect leaves a zero size, never a negative one.
  return {{r.min.x + p.left, r.min.y + p.bottom},
          {std::max(0.0f, r.size.x - p.left - p.right), std::max(0.0f, r.size.y - p.top - p.bottom)}};
}

}  // namespace

Vec2 BoxLayoutGroup::PreferredSize(const std::vector<Vec2>& sizes) const {
  float along = 0, across = 0;
  for (const Vec2& s : sizes) {
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // Gaps lie only between children; the check also stops the unsigned size() - 1 from wrapping on
  // an empty list.
  if (!sizes.empty()) along += spacing * static_cast<float>(sizes.size() - 1);
  const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
  return vertical_ ? Vec2{across + padX, along + padY} : Vec2{along + padX, across + padY};
}

void BoxLayoutGroup::Place(const Rect& rect, const std::vector<RectTransform*>& children,
                           const std::vector<Vec2>& sizes) const {
  const Rect inner = Inner(rect, padding);
  const Vec2 f = AlignmentFractions(childAlignment);
  float total = 0;
  for (const Vec2& s : sizes) total += vertical_ ? s.y : s.x;
  if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);
  if (vertical_) {
    // Free room is shared out by the fraction: 300 high with 200 of children, centred, starts 50
    // below the top. Children that overflow make it negative, so a centred block sticks out
    // equally at both ends.
    float top = inner.max().y - (inner.size.y - total) * f.y;
    for (size_t i = 0; i < children.size(); ++i) {
      // A stretched child fills the inner width, which makes its alignment offset below zero.
      const Vec2 size{controlChildCross ? inner.size.x : sizes[i].x, sizes[i].y};
      const float left = inner.min.x + (inner.size.x - size.x) * f.x;
      PlaceChild(*children[i], rect, {left, top}, size);
      top -= size.y + spacing;
    }
  } else {
    float left = inner.min.x + (inner.size.x - total) * f.x;
    for (size_t i = 0; i < children.size(); ++i) {
      const Vec2 size{sizes[i].x, controlChildCross ? inner.size.y : sizes[i].y};
      const float top = inner.max().y - (inner.size.y - size.y) * f.y;
      PlaceChild(*children[i], rect, {left, top}, size);
      left += size.x + spacing;
    }
  }
}

void GridLayoutGroup::GridShape(int count, float innerWidth, int* columns, int* rows) const {
  int c = 1;
  if (constraint == Constraint::FixedColumnCount) {
    c = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    const int r = std::max(1, constraintCount);
    // Rounds up so that no child is left over: 7 children in 3 rows need 3 columns.
    c = std::max(1, (count + r - 1) / r);
  } else {
    const float step = cellSize.x + spacing.x;
    // n columns need n cells but n - 1 gaps, hence the extra spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a column
    // that fits exactly.
    c = step > 0 ? static_cast<int>(std::floor((innerWidth + spacing.x + 1e-3f) / step)) : count;
    // Callers divide by the column count, so it stays at least 1.
    c = std::max(1, c);
  }
  *columns = c;
  *rows = count <= 0 ? 0 : (count + c - 1) / c;
}

Vec2 GridLayoutGroup::PreferredSize(const std::vector<Vec2>& sizes) const {
  const int n = static_cast<int>(sizes.size());
  int columns = 0, rows = 0;
  // A flexible grid is as wide as it was given; before that, one row.
  const float width = constraint == Constraint::Flexible && lastInnerWidth_ < 0
                          ? static_cast<float>(n) * (cellSize.x + spacing.x)
                          : lastInnerWidth_;
  // Remembers the width behind this answer; on the first pass it is -1, so a flexible grid counts
  // as stale once Place has stored a real width.
  assumedInnerWidth_ = lastInnerWidth_;
  GridShape(n, width, &columns, &rows);
  // Columns without a child add no width: 3 children where 5 would fit measure as 3.
  columns = std::min(columns, std::max(n, 1));
  auto extent = [](int count, float cell, float gap) {
    return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
  };
  return {extent(columns, cellSize.x, spacing.x) + padding.left + padding.right,
          extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

bool GridLayoutGroup::PreferredSizeStale() const {
  return constraint == Constraint::Flexible && lastInnerWidth_ != assumedInnerWidth_;
}

void GridLayoutGroup::Place(const Rect& rect, const std::vector<RectTransform*>& children,
                            const std::vector<Vec2>&) const {
  const Rect inner = Inner(rect, padding);
  lastInnerWidth_ = inner.size.x;
  const int n = static_cast<int>(children.size());
  int columns = 0, rows = 0;
  GridShape(n, inner.size.x, &columns, &rows);
  // Aligns the block by the columns in use, while the loop still wraps at the full column count.
  const int used = std::min(columns, std::max(n, 1));
  const float width = static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * spacing.x;
  const float height =
      rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0;
  const Vec2 f = AlignmentFractions(childAlignment);
  const float left = inner.min.x + (inner.size.x - width) * f.x;
  const float top = inner.max().y - (inner.size.y - height) * f.y;
  for (int i = 0; i < n; ++i) {
    const int col = i % columns, row = i / columns;
    const Vec2 at{left + static_cast<float>(col) * (cellSize.x + spacing.x),
                  top - static_cast<float>(row) * (cellSize.y + spacing.y)};
    PlaceChild(*children[static_cast<size_t>(i)], rect, at, cellSize);
  }
}

}  // namespace pg
