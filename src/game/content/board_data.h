#pragma once
// BoardDataSO: a board layout. The cell in column c (0 = left) and row r (0 = the
// lowest row) is cells[r * Width + c], and the board gives it the id r * Width + c.
#include <vector>

#include "game/content/board_cell_type.h"
#include "game/content/data_asset.h"
#include "game/core/enums.h"

namespace pg {

struct BoardDataSO final : DataAsset {
  int Width = 4;
  int Height = 4;
  std::vector<BoardCellType> cells;                            // Width x Height entries
  Enums::Location waterExitLocation = Enums::Location::Right;  // the source pipe's exit

  // Editor action: Width x Height Normal cells.
  void ClearAllCells();
  // Editor hook after Width or Height changed: keeps the first entries of the flat
  // array (so cells shift when Width changes) and fills new ones with Normal.
  void OnValidate();
};

}  // namespace pg
