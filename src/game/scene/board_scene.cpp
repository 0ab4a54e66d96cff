#include "game/scene/board_scene.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/board/board_cell.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"

namespace pg {
namespace {

// Draw orders inside the board layer: tiles under rocks under markers under icons.
constexpr int kTileOrder = 0;
constexpr int kRockOrder = 1;
constexpr int kMarkerOrder = 2;
constexpr int kIconOrder = 3;

// Offer slots and trash in a row below the board, in world units. The row clears
// the tallest authored board (six rows, its lowest cell centred at y -2.8) by an
// offer's half grab height, so neither the plates nor the offers' grab areas
// reach the board's lowest row.
constexpr float kShopRowY = -4.7f;
constexpr float kFirstSlotX = -2.55f;
constexpr float kSlotSpacing = 1.75f;
constexpr Vec3 kTrashPosition{2.75f, kShopRowY, 0};

Ref<GameObject> SpriteChild(Scene& scene, GameObject& parent, const char* name, const char* sprite, int order,
                            bool active) {
  GameObject& child = scene.CreateTemplate(name, &parent);
  SpriteRenderer& r = child.AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.sortingOrder = order;
  if (!active) child.SetActive(false);
  return &child;
}

// A shop slot or the trash: a plate drawn under what stands there.
GameObject& Plate(Scene& scene, GameObject& parent, std::string name, Vec3 position, const char* sprite) {
  GameObject& plate = scene.CreateObject(std::move(name), &parent);
  plate.transform().SetPosition(position);
  SpriteRenderer& r = plate.AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.sortingOrder = kTileOrder;
  return plate;
}

}  // namespace

GameObject& BuildBoardCellTemplate(Scene& scene) {
  GameObject& t = scene.CreateTemplate("Board Cell");
  BoardCell& view = t.AddComponent<BoardCell>();
  view.cell = SpriteChild(scene, t, "Tile", "cell_tile", kTileOrder, true);
  view.rock = SpriteChild(scene, t, "Rock", "cell_rock", kRockOrder, false);
  view.selectionObject = SpriteChild(scene, t, "Selection", "cell_select", kMarkerOrder, false);
  view.cellSelection = view.selectionObject;
  view.cellSelectionExtension =
      SpriteChild(scene, *view.selectionObject, "Extension", "cell_select_extension", kMarkerOrder, false);
  view.specialCellIcon = SpriteChild(scene, t, "WeaponCellIcon", "cell_weapon_icon", kIconOrder, false);
  view.swordImage = SpriteChild(scene, *view.specialCellIcon, "Sword", "cell_weapon_sword", kIconOrder, true);
  view.tutorialHighlightObject =
      SpriteChild(scene, t, "TutorialHighlight", "cell_highlight", kMarkerOrder, false);
  // One entry per environment (meadow, canyon, ridge).
  view.gridCellColors = {{0.93f, 0.96f, 0.88f, 1}, {0.98f, 0.91f, 0.80f, 1}, {0.88f, 0.92f, 0.98f, 1}};
  view.swordColors = {
      {0.36f, 0.55f, 0.30f, 0.55f}, {0.66f, 0.42f, 0.24f, 0.55f}, {0.34f, 0.45f, 0.66f, 0.55f}};
  return t;
}

BoardController& AddBoard(Scene& scene, GameObject& root) {
  GameObject& boardObject = scene.CreateObject("BoardController", &root);
  BoardController& board = boardObject.AddComponent<BoardController>();
  board.cellPrefab = &BuildBoardCellTemplate(scene);
  board.cellParent = &scene.CreateObject("Cells", &boardObject);
  board.selectionSprites = {"cell_select", "cell_select_extension"};
  board.selectionSpritesError = {"cell_select_error", "cell_select_error_extension"};
  return board;
}

BuildingShopController& AddBuildingShop(Scene& scene, GameObject& root) {
  GameObject& shopObject = scene.CreateObject("BuildingShopController", &root);
  BuildingShopController& shop = shopObject.AddComponent<BuildingShopController>();
  shop.buildingSpawnParent = &scene.CreateObject("Buildings", &shopObject);
  for (int i = 0; i < 3; ++i) {
    Vec3 at{kFirstSlotX + kSlotSpacing * static_cast<float>(i), kShopRowY, 0};
    shop.pipeShopSlots.emplace_back(
        &Plate(scene, shopObject, "Shop Slot " + std::to_string(i), at, "shop_slot"));
  }
  shop.trashSlot = &Plate(scene, shopObject, "Trash", kTrashPosition, "shop_trash");
  return shop;
}

DraggingController& AddDragging(Scene& scene, GameObject& root) {
  return scene.CreateObject("DraggingController", &root).AddComponent<DraggingController>();
}

void AddBoardControllers(Scene& scene, GameObject& root) {
  AddBoard(scene, root);
  AddBuildingShop(scene, root);
  AddDragging(scene, root);
}

}  // namespace pg
