#pragma once
// BoardFixture: the board's controllers on a real engine with the authored
// content (templates from the assets folder), set up in their start-up order. A
// test builds a layout, places buildings as landings do, and runs frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "common/setup_panel_widgets.h"
#include "engine/content/prefab_factory.h"
#include "engine/input/pointer.h"
#include "engine/input/scripted_pointer.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/haptics.h"
#include "game/board/board_cell.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/board/pipe.h"
#include "game/content/content_loader.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/core/task_queue.h"
#include "game/effects/sound_controller.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/scene/battle_field_scene.h"
#include "game/scene/content_scene.h"
#include "game/scene/game_scene.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/weapons/shooter_controller.h"
#include "game/weapons/weapon.h"

namespace pg::test {

class BoardFixture : public SceneFixture {
 protected:
  // Loaded once for the whole test program; the templates are built per test.
  static const ContentDatabase& Content() { return testing::GameContent(); }
  static const BoardDataSO* Layout(std::string_view name) { return Content().Find<BoardDataSO>(name); }

  void SetUp() override {
    haptics_ = std::make_unique<ScopedHapticsBackend>(haptics);
    GameObject& root = CreateInactive("Controllers");
    tutorials = &Add<TutorialController>(root);
    tutorials->skipTutorials = true;
    bank = &Add<CurrencyController>(root);
    AddContentControllers(scene, root, Content());
    order_.push_back(root.GetComponentInChildren<SOHolder>(true));
    prefabs = root.GetComponentInChildren<PrefabHolder>(true);
    order_.push_back(prefabs);
    cards = &Add<CardController>(root);
    sounds = &Add<SoundController>(root);
    sounds->recordRequests = true;
    board = &Add<BoardController>(root);
    game = &AddGameFlow(scene, root);
    order_.push_back(game);
    shop = &Add<BuildingShopController>(root);
    // The game scene's battle field: its spawn, boss and targetable lines.
    waves = &AddBattleField(scene, root);
    order_.push_back(waves);
    drag = &Add<DraggingController>(root);
    shooters = &Add<ShooterController>(root);

    GameObject& cells = scene.CreateObject("Cells", &root);
    board->cellParent = &cells;
    board->selectionSprites = {"cell_select", "cell_select_extension"};
    board->selectionSpritesError = {"cell_select_error", "cell_select_error_extension"};
    panel = &scene.CreateObject("BuildingSetupPanel", &root).AddComponent<BuildingSetupPanel>();
    testing::GiveSetupPanelWidgets(scene, *panel);
    shop->buildingSetupPanel = panel;
    shop->buildingSpawnParent = &scene.CreateObject("Buildings", &root);
    for (int i = 0; i < 3; ++i) {
      GameObject& slot = scene.CreateObject("Slot " + std::to_string(i), &root);
      slot.transform().SetPosition({-1.8f + 1.8f * static_cast<float>(i), -3.4f, 0});
      shop->pipeShopSlots.emplace_back(&slot);
    }
    GameObject& trash = scene.CreateObject("Trash", &root);
    trash.transform().SetPosition({2.2f, -4.6f, 0});
    engine.pointer().SetSource(&script);
    engine.pointer().SetScreenToWorld(&mapping);
    shop->trashSlot = &trash;

    root.SetActive(true);
    for (IInitializable* c : order_) c->Init();
    Equip({"Pebble Popper", "Boomber", "Sizzle Beam"});
    game->allowPlayerInput = true;
    game->currentLevelIndex = 1;
  }

  void TearDown() override {
    engine.pointer().SetSource(nullptr);
    engine.pointer().SetScreenToWorld(nullptr);
    haptics_.reset();
  }

  // Pointer scripts, in world points: the screen point under `world`, and the
  // one that holds a dragged building over `world` (it floats above the finger).
  Vec2 Screen(Vec2 world) const { return mapping.WorldToScreen(world); }
  Vec2 FingerFor(Vec2 world) const { return Screen(world) - Vec2{0, drag->fingerOffset}; }
  // Press on `from`, move the held building over `to` in `moves` frames, hold it
  // there `hold` frames, release.
  void ScriptDrag(Vec2 from, Vec2 to, int moves = 12, int hold = 6) {
    Vec2 a = Screen(from), b = FingerFor(to);
    script.Press(a);
    for (int i = 1; i <= moves; ++i) script.NextFrame().Move(a + (b - a) * (static_cast<float>(i) / moves));
    script.Wait(hold).NextFrame().Release(b);
  }
  void RunScript() {
    while (!script.finished()) RunFrames();
  }

  // What the game controller does before a rebuild: the old board's cell views
  // and buildings go.
  void ClearBoard() {
    for (Transform* child : std::vector<Transform*>(board->cellParent->transform().children()))
      scene.DestroyImmediate(child->gameObject());
    for (Transform* child : std::vector<Transform*>(shop->buildingSpawnParent->transform().children()))
      scene.DestroyImmediate(child->gameObject());
    shop->ForceClearSpotOnly();
  }

  // Puts exactly these cards in the deck (four at most), unlocking them.
  void Equip(const std::vector<std::string>& ids) {
    for (const CardData& card : std::vector<CardData>(cards->GetWeaponCardsData()))
      cards->UnequipWeapon(card.id);
    for (size_t i = 0; i < ids.size(); ++i) {
      cards->UpdateWeaponCardData(ids[i], 1, 0, 0);
      cards->EquipWeapon(ids[i], static_cast<int>(i));
    }
  }

  // The cell view template: tile, rock, hover marker with extension, weapon-cell
  // icon, highlight and sword, each a child with its sprite.
  void UseCellViews() {
    GameObject& t = scene.CreateTemplate("Board Cell");
    BoardCell& view = t.AddComponent<BoardCell>();
    auto child = [&](const char* name, bool active, const char* sprite) {
      GameObject& c = scene.CreateTemplate(name, &t);
      if (sprite) c.AddComponent<SpriteRenderer>().sprite = sprite;
      if (!active) c.SetActive(false);
      return Ref<GameObject>(&c);
    };
    view.cell = child("Tile", true, "cell_tile");
    view.rock = child("Rock", false, "cell_rock");
    view.selectionObject = child("Selection", false, nullptr);
    view.cellSelection = view.selectionObject;
    view.selectionObject->AddComponent<SpriteRenderer>();
    view.cellSelectionExtension = child("Extension", false, "cell_select_extension");
    view.specialCellIcon = child("WeaponIcon", false, "cell_weapon_icon");
    view.tutorialHighlightObject = child("Highlight", false, "cell_select");
    view.swordImage = child("Sword", true, "cell_weapon_icon");
    view.gridCellColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    view.swordColors = {{1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    board->cellPrefab = &t;
  }

  // A grid layout from rows written bottom row first: 'N' Normal, '#' None,
  // 'S' the source (Init).
  BoardDataSO& MakeLayout(std::vector<std::string> rowsBottomUp, Enums::Location exit) {
    auto& layout = ownedLayouts_.emplace_back(std::make_unique<BoardDataSO>());
    layout->Height = static_cast<int>(rowsBottomUp.size());
    layout->Width = static_cast<int>(rowsBottomUp.front().size());
    for (const std::string& row : rowsBottomUp)
      for (char c : row)
        layout->cells.push_back(c == '#'   ? BoardCellType::None
                                : c == 'S' ? BoardCellType::Init
                                           : BoardCellType::Normal);
    layout->waterExitLocation = exit;
    return *layout;
  }

  // A live copy of a registry template, set up as the shop sets up an offer.
  Building& Spawn(std::string_view id) {
    GameObject* t = nullptr;
    for (auto& [type, list] : prefabs->pipes)
      for (const PipeTemplate* p : list)
        if (p->info->ID == id) t = p->object.get();
    if (const WeaponTemplate* w = prefabs->GetWeaponById(id)) t = w->object.get();
    EXPECT_NE(t, nullptr) << "no template " << id;
    GameObject& copy = scene.Instantiate(*t, shop->buildingSpawnParent.get());
    Building& b = *copy.GetComponent<Building>();
    b.Init();
    return b;
  }
  template <class T = Building>
  T& Place(std::string_view id, int cell) {
    Building& b = Spawn(id);
    Land(b, cell);
    return dynamic_cast<T&>(b);
  }
  // Lands a bought building in a cell as the end of its flight does.
  void Land(Building& b, int cell) {
    b.purchased = true;
    if (auto* box = b.GetComponent<BoxCollider2D>()) box->SetSize(Building::kPlacedColliderSize);
    b.cellIndex = cell;
    b.transform().SetPosition({board->GetCellData(cell)->Position(), 0});
    b.OnDestinationReached();
  }
  // Lifts a building the way the pointer does.
  bool Lift(Building& b) {
    Building* held = b.OnDragStart();
    board->activeDraggableBuilding = held;
    return held != nullptr;
  }
  // Moves a held building over a cell until the hover settles, then drops it.
  void DropOn(Building& b, int cell) {
    Vec2 target = board->GetCellData(cell)->SimplePosition();
    for (int i = 0; i < 30; ++i) b.OnDrag(target);
    b.OnDragEnd();
    board->activeDraggableBuilding.reset();
  }
  Pipe& PipeIn(int cell) { return *dynamic_cast<Pipe*>(board->GetCellData(cell)->Building()); }
  BoardCellData& Cell(int id) { return *board->GetCellData(id); }

  ScopedLogCapture log;
  RecordingHaptics haptics;
  ScriptedPointer script;
  OrthoScreenMapping mapping{{0, 0}, 5, {1080, 1920}};
  TutorialController* tutorials = nullptr;
  CurrencyController* bank = nullptr;
  CardController* cards = nullptr;
  PrefabHolder* prefabs = nullptr;
  SoundController* sounds = nullptr;
  BoardController* board = nullptr;
  GameController* game = nullptr;
  BuildingShopController* shop = nullptr;
  EnemyWaveController* waves = nullptr;
  DraggingController* drag = nullptr;
  ShooterController* shooters = nullptr;
  BuildingSetupPanel* panel = nullptr;

 private:
  template <class T>
  T& Add(GameObject& root) {
    T& c = scene.CreateObject(std::string(ShortTypeName(typeid(T))), &root).AddComponent<T>();
    order_.push_back(&c);
    return c;
  }
  std::unique_ptr<ScopedHapticsBackend> haptics_;
  std::vector<IInitializable*> order_;
  std::vector<std::unique_ptr<BoardDataSO>> ownedLayouts_;
};

}  // namespace pg::test
