#pragma once
// AddBoardControllers: places the board, the shop and the drag input below `root`
// with their scene values: the cell view template, the parents, the hover marker
// sprites, the three shop slots and the trash below the board. The whole tree is
// expected to be inactive while it is built (as the scene builder does).
#include "engine/object/scene.h"

namespace pg {

class BoardController;
class BuildingShopController;
class DraggingController;

// Each controller with its scene values, below `root`.
BoardController& AddBoard(Scene& scene, GameObject& root);
BuildingShopController& AddBuildingShop(Scene& scene, GameObject& root);
DraggingController& AddDragging(Scene& scene, GameObject& root);
// All three, in that order.
void AddBoardControllers(Scene& scene, GameObject& root);

// The cell view template: tile, rock, hover marker with its extension, the
// weapon-cell icon with its sword, and the tutorial highlight.
GameObject& BuildBoardCellTemplate(Scene& scene);

}  // namespace pg
