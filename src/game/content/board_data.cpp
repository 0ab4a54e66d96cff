/*
 * Sizes a board's flat cell array to Width times Height, with a negative product counted as zero
 * cells.
 */
#include "game/content/board_data.h"

#include <algorithm>

namespace pg {

void BoardDataSO::ClearAllCells() {
  cells.assign(static_cast<size_t>(std::max(0, Width * Height)), BoardCellType::Normal);
}

void BoardDataSO::OnValidate() {
  const size_t n = static_cast<size_t>(std::max(0, Width * Height));
  if (cells.size() == n) return;
  cells.resize(n, BoardCellType::Normal);
}

}  // namespace pg
