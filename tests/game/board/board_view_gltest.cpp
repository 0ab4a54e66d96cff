// Renders a setup phase on the tutorial board: cells with a rock, the source
// feeding a filled chain to a weapon, the shop's offers with a building held over
// a cell by the scripted pointer, and the trash. Probes pixels of each part. With
// PG_SCREENSHOT_DIR set it also writes the frame as board-setup.png there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "engine/input/scripted_pointer.h"
#include "engine/log/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_pointer.h"
#include "engine/render/camera.h"
#include "engine/render/camera_screen_mapping.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/board/pipe.h"
#include "game/content/content_loader.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/core/task_queue.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_state_machine.h"
#include "game/flow/game_over_state.h"
#include "game/flow/menu_state.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/scene/board_scene.h"
#include "game/scene/content_scene.h"
#include "game/scene/game_scene.h"
#include "game/screens/building_setup_panel.h"
#include "game/tutorials/tutorial_controller.h"

namespace pg {
namespace {

// Builds the game's controllers on the GL fixture's engine and drives its pointer from a script.
// World points become screen points through the main camera added in SetUp, so the scripts follow
// its framing.
class BoardViewGl : public test::GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function. Without this check the code
    // below would go on to use an engine that may not exist.
    if (HasFatalFailure()) return;
    content = &testing::GameContent();

    Scene& scene = engine->CreateScene("Game");
    GameObject& root = scene.CreateObject("Controllers");
    // The root stays inactive until the whole tree stands, so no controller becomes active while a
    // later one is still missing.
    root.SetActive(false);
    scene.CreateObject("TutorialController", &root).AddComponent<TutorialController>();
    scene.CreateObject("CurrencyController", &root).AddComponent<CurrencyController>();
    AddContentControllers(scene, root, *content);
    scene.CreateObject("CardController", &root).AddComponent<CardController>();
    AddBoardControllers(scene, root);
    AddGameFlow(scene, root);
    scene.CreateObject("BuildingSetupPanel", &root).AddComponent<BuildingSetupPanel>();
    AddMainCamera(scene, {0, -1.0f}, 8.4f, {0.17f, 0.44f, 0.78f, 1});
    root.SetActive(true);
    // Runs Init in exactly this order, finding each component by its type name, inactive ones
    // included. Every type listed must implement IInitializable, since the cast result is used
    // unchecked; a name that matches nothing is passed over silently.
    for (const char* name :
         {"TutorialController", "CurrencyController", "SOHolder", "PrefabHolder", "CardController",
          "BoardController", "GameController", "BuildingShopController", "DraggingController"})
      for (Component* c : scene.FindObjectsOfType<Component>(true))
        if (c->TypeName() == name) dynamic_cast<IInitializable*>(c)->Init();

    engine->pointer().SetSource(&script);
    engine->pointer().SetScreenToWorld(&mapping);
    board = BoardController::Instance();
    shop = BuildingShopController::Instance();
    GameController::Instance()->allowPlayerInput = true;
    CurrencyController::Instance()->OverrideAmount(100, CurrencyType::Coin, false);
  }
  void TearDown() override {
    // The engine is null if the base SetUp failed early. Otherwise it must drop its pointers to
    // script and mapping here: they are members of this class and are destroyed before the base
    // fixture's own members.
    if (engine) {
      engine->pointer().SetSource(nullptr);
      engine->pointer().SetScreenToWorld(nullptr);
    }
    test::GlFixture::TearDown();
  }
  // Lands a bought building without a drag or a flight. The id must name a weapon or a Normal or
  // Weapon pipe, as no other templates are searched.
  Building& Place(std::string_view id, int cell) {
    const PrefabHolder& prefabs = *PrefabHolder::Instance();
    const GameObject* t = nullptr;
    if (const WeaponTemplate* w = prefabs.GetWeaponById(id)) t = w->object.get();
    for (PipeType type : {PipeType::Normal, PipeType::Weapon})
      for (const PipeTemplate* p : prefabs.GetAllPipes(type))
        if (p->info->ID == id) t = p->object.get();
    Building& b =
        *engine->activeScene().Instantiate(*t, shop->buildingSpawnParent.get()).GetComponent<Building>();
    // Position() takes account of a stack already in the cell, so it is read before the landing
    // changes the cell.
    b.transform().SetPosition({board->GetCellData(cell)->Position(), 0});
    b.Init();
    b.purchased = true;
    b.cellIndex = cell;
    b.OnDestinationReached();
    return b;
  }
  Vec2 At(int cell) const { return board->GetCellData(cell)->SimplePosition(); }

  ScopedLogCapture quiet;
  const ContentDatabase* content = nullptr;
  ScriptedPointer script;
  MainCameraScreenMapping mapping;
  BoardController* board = nullptr;
  BuildingShopController* shop = nullptr;
};

// These helpers compare channels with each other, so a shade may vary: (100, 120, 200) is bluish
// because 200 exceeds both 160 and 150, while (150, 120, 200) is not, as 200 is below 210.
bool Bluish(test::Rgb p) { return p.b > p.r + 60 && p.b > 150; }
bool Reddish(test::Rgb p) { return p.r > p.g + 80 && p.r > p.b + 80; }
bool Greenish(test::Rgb p) { return p.g > p.r + 40 && p.g > p.b + 20; }

TEST_F(BoardViewGl, TheSetupBoardDrawsItsCellsChainWeaponShopAndHeldBuilding) {
  board->InstantiateBoard(content->Find<BoardDataSO>("board_tutorial"));  // source at 5, leaving Right
  shop->OfferThreeBuildings();
  // The board is five cells wide. Liquid leaves the source at 5, runs through 6 and 7, and turns
  // up at 8 towards the empty cell 13; the weapon at 1 sits below the weapon pipe.
  Place("Pipe_Straight_Left-Right_Weapon", 6);
  Place("Pipe_Straight_Left-Right_Normal", 7);
  Place("Pipe_Round_Left-Top_Normal", 8);
  Place("Pebble Popper", 1);
  RenderSeconds(4.0f);  // reveal, then three fills
  // Cell 8 is the chain's last pipe, so its being filled means the liquid has passed through the
  // two before it.
  ASSERT_EQ(dynamic_cast<Pipe*>(board->GetCellData(8)->Building())->GetLiquidState(),
            Pipe::LiquidState::Filled);

  // Hold the round pipe offer over the empty cell above the chain's free end.
  Building* offer = shop->currentBuildings[2].building.get();
  const Vec2 from = mapping.WorldToScreen(offer->transform().position().xy());
  // A held building floats above the finger, so the finger must stop fingerOffset below the
  // target.
  const Vec2 to = mapping.WorldToScreen(At(13)) - Vec2{0, DraggingController::Instance()->fingerOffset};
  script.Press(from);
  for (int i = 1; i <= 20; ++i) script.NextFrame().Move(from + (to - from) * (i / 20.0f));
  // No release is scripted: the building has to be still in the air when the pixels are read.
  script.Wait(20);
  RenderSeconds(0.8f);

  SaveScreenshot("board-setup.png");
  EXPECT_TRUE(Bluish(PixelAtWorld(At(7)))) << "filled liquid in the straight pipe";
  EXPECT_TRUE(Reddish(PixelAtWorld(shop->trashSlot->transform().position().xy() + Vec2{0, 0.5f})))
      << "the trash";
  // Probes 0.44 to the side of the centre, since the held pipe hangs over the middle of the cell.
  EXPECT_TRUE(Greenish(PixelAtWorld(At(13) + Vec2{0.44f, 0}))) << "the accepting marker under the held pipe";
  // Grey means a middling red with blue close to it: 140 and 150 pass, 140 and 200 do not.
  const test::Rgb rock = PixelAtWorld(At(0));
  EXPECT_TRUE(rock.r > 100 && rock.r < 170 && std::abs(rock.r - rock.b) < 50) << "grey rock";
  const test::Rgb tile = PixelAtWorld(At(16));
  EXPECT_GT(tile.g, 200) << "a light tile";
}

// The whole desktop path: mouse events queued in the window's system event queue
// reach the pointer through the window's pump and drag an offer onto a cell.
TEST_F(BoardViewGl, AnOfferDraggedWithTheWindowsMouseLandsOnTheCell) {
  // Local to the test, so the connection is gone before TearDown clears the pointer's source.
  WindowPointerConnection mouse(*window, engine->pointer());
  board->InstantiateBoard(content->Find<BoardDataSO>("board_tutorial"));
  shop->OfferThreeBuildings();
  RenderSeconds(1.0f);
  Building* offer = shop->currentBuildings[0].building.get();
  ASSERT_NE(offer, nullptr);
  const int coinsBefore = CurrencyController::Instance()->GetAmount(CurrencyType::Coin);
  // Viewport points with y down, as the window reports them.
  auto windowPoint = [](Vec2 yUp) { return Vec2{yUp.x, static_cast<float>(Screen::height()) - yUp.y}; };
  const Vec2 from = windowPoint(mapping.WorldToScreen(offer->transform().position().xy()));
  // The offset is subtracted while y still points up. After the flip the same subtraction would
  // put the finger above the target instead of below it.
  const Vec2 to =
      windowPoint(mapping.WorldToScreen(At(11)) - Vec2{0, DraggingController::Instance()->fingerOffset});

  // A frame follows each posted event, so the press, the moves and the release reach the pointer
  // as separate steps.
  window->PostMouseEvent(WindowPointerEvent::Kind::Down, from);
  RenderFrame();
  for (int i = 1; i <= 20; ++i) {
    window->PostMouseEvent(WindowPointerEvent::Kind::Move, from + (to - from) * (i / 20.0f));
    RenderFrame();
  }
  // The held building trails the finger a little; let it catch up before the drop.
  for (int i = 0; i < 6; ++i) {
    window->PostMouseEvent(WindowPointerEvent::Kind::Move, to);
    RenderFrame();
  }
  window->PostMouseEvent(WindowPointerEvent::Kind::Up, to);
  RenderSeconds(0.5f);  // the landing takes 0.15 s

  // Compares addresses: the offer itself moves into the cell, not a copy of it.
  EXPECT_EQ(board->GetCellData(11)->Building(), offer);
  EXPECT_LT(CurrencyController::Instance()->GetAmount(CurrencyType::Coin), coinsBefore);
}

}  // namespace
}  // namespace pg
