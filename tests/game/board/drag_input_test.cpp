/*
 * Plays scripted presses, moves and releases against a small board and checks where each building
 * ends up, along with coins, warnings and the drag state. A gesture is queued on the script first
 * and RunScript then plays it; the time run afterwards lets a landing or a return finish before
 * cells are read. Tests that need an exact moment, such as a building still held or still in
 * flight, leave that wait out or build the gesture by hand.
 */
#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/ui/canvas_group.h"
#include "game/board/board_fixture.h"

namespace pg {
namespace {

using Enums::Location;

// Cells count from the source's row upwards, three to a row: 1 and 2 lie right of the source, and
// 4 is directly above 1.
class DragInputTest : public test::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    bank->OverrideAmount(100, CurrencyType::Coin, false);
    // Source at 0; the row above free.
    board->InstantiateBoard(&MakeLayout({"SNN", "NNN"}, Location::Right));
  }
  Vec2 At(int cell) { return Cell(cell).SimplePosition(); }
};

TEST_F(DragInputTest, ATapWhosePressAndReleaseShareAFrameLandsTheBuildingBackInItsCell) {
  Building& pipe = Place("Pipe_Straight_Bottom-Top_Normal", 4);
  script.Tap(Screen(At(4)));
  RunFrames(2);
  EXPECT_EQ(drag->currentDraggable.get(), nullptr) << "the release was not lost";
  EXPECT_EQ(board->activeDraggableBuilding.get(), nullptr);
  // The drag ends with the release, but the building still has to land. Its cell and its
  // interactable flag are checked only after that.
  RunSeconds(0.3f);
  EXPECT_EQ(Cell(4).Building(), &pipe);
  EXPECT_EQ(pipe.cellIndex, 4);
  EXPECT_FALSE(pipe.isNonInteractable);
}

TEST_F(DragInputTest, AReleaseAndANewPressInOneFrameDropTheHeldBuildingFirst) {
  Building& held = Place("Pipe_Straight_Bottom-Top_Normal", 1);
  Building& next = Place("Pipe_Straight_Left-Right_Normal", 2);
  Vec2 a = Screen(At(1)), b = FingerFor(At(4));
  script.Press(a);
  // Twelve moves, one per frame, carry the finger evenly from a to b; at i = 3 it is a quarter of
  // the way.
  for (int i = 1; i <= 12; ++i) script.NextFrame().Move(a + (b - a) * (i / 12.0f));
  // No NextFrame stands between Release and Press, so both arrive in the same frame. Handling the
  // press first would find a building still in hand.
  script.Wait(6).NextFrame().Release(b).Press(Screen(At(2)));
  RunScript();
  EXPECT_EQ(drag->currentDraggable.get(), &next);
  RunSeconds(0.3f);
  EXPECT_EQ(Cell(4).Building(), &held);
}

TEST_F(DragInputTest, ACellTakesOnlyTheFirstOfTwoDropsDuringItsLanding) {
  Building& first = Place("Pipe_Straight_Bottom-Top_Normal", 1);
  Building& second = Place("Pipe_Straight_Left-Right_Normal", 2);
  ScriptDrag(At(1), At(4));
  // Deliberately no RunSeconds here: waiting would let the first building land, and the second
  // drop would become an ordinary swap.
  RunScript();
  // The first is in flight to 4; the second is dropped there before it lands.
  ScriptDrag(At(2), At(4), 4, 0);
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(Cell(4).Building(), &first);
  EXPECT_EQ(first.cellIndex, 4);
  EXPECT_EQ(Cell(2).Building(), &second) << "refused: back to its own cell";
  EXPECT_EQ(second.cellIndex, 2);
}

TEST_F(DragInputTest, DroppingABoughtBuildingOnAnotherSwapsThem) {
  Building& a = Place("Pipe_Straight_Bottom-Top_Normal", 1);
  Building& b = Place("Pipe_Straight_Left-Right_Normal", 4);
  int switches = 0;
  // Adds one only when the event names a itself, so the final count of 1 also shows that the swap
  // is announced once.
  a.onSwitch.Subscribe([&](Building* s) { switches += s == &a; });
  ScriptDrag(At(1), At(4));
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(Cell(4).Building(), &a);
  EXPECT_EQ(Cell(1).Building(), &b);
  EXPECT_EQ(switches, 1);
}

TEST_F(DragInputTest, ASwapIsCancelledWhenTheOccupantWillNotLift) {
  Weapon& pebble = Place<Weapon>("Pebble Popper", 1);
  Weapon& bomb = Place<Weapon>("Boomber", 4);
  // Held over the other weapon, then input is blocked (a modal opens) before the release.
  Vec2 a = Screen(At(1)), b = FingerFor(At(4));
  script.Press(a);
  for (int i = 1; i <= 12; ++i) script.NextFrame().Move(a + (b - a) * (i / 12.0f));
  script.Wait(6);
  RunScript();
  // Hovering over the occupant already marks the held weapon as switching, before any release.
  // Without this state the rest would not exercise a cancelled swap.
  ASSERT_TRUE(pebble.isSwitching);
  // Has to come between the hover and the release: blocked earlier, pebble could not be lifted at
  // all; blocked later, the swap would already be done.
  game->ToggleBlockPlayerInput(true);
  script.NextFrame().Release(b);
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(Cell(4).Building(), &bomb);
  EXPECT_EQ(bomb.stackedWeapons, 0) << "no merge of unequal weapons";
  EXPECT_EQ(Cell(1).Building(), &pebble);
  EXPECT_EQ(pebble.cellIndex, 1);
}

TEST_F(DragInputTest, LockedOrUnaffordableBuildingsStayPut) {
  Building& locked = Place("Pipe_Straight_Bottom-Top_Normal", 4);
  locked.ForceToggleIsNonInteractable(true);
  Building& mover = Place("Pipe_Straight_Left-Right_Normal", 1);
  ScriptDrag(At(1), At(4));  // no swap with a locked building
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(Cell(4).Building(), &locked);
  EXPECT_EQ(Cell(1).Building(), &mover);

  script.Tap(Screen(At(4)));
  RunFrames(2);
  EXPECT_EQ(locked.cellIndex, 4);

  shop->OfferThreeBuildings();
  // Emptied after the offers exist, so the refusal comes from the balance at the moment of
  // lifting.
  bank->OverrideAmount(0, CurrencyType::Coin, false);
  Building* offer = shop->currentBuildings[0].building.get();
  ScriptDrag(offer->transform().position().xy(), At(5));
  RunScript();
  RunSeconds(0.5f);
  EXPECT_FALSE(offer->purchased) << "an offer the coins do not cover cannot be lifted";
  EXPECT_EQ(Cell(5).Building(), nullptr);
}

TEST_F(DragInputTest, AnOfferDroppedNearTheShopReturnsToItsSlotForFree) {
  shop->OfferThreeBuildings();
  Building* offer = shop->currentBuildings[0].building.get();
  // Copied before the drag, since the offer's transform moves with the finger and the last check
  // needs the starting point.
  const Vec2 slot = offer->transform().position().xy();
  // The offset is 0.5 units long (0.3, 0.4, 0.5), a real move that still ends near the shop.
  ScriptDrag(slot, slot + Vec2{0.3f, 0.4f});
  RunScript();
  RunSeconds(0.5f);
  EXPECT_FALSE(offer->purchased);
  EXPECT_EQ(bank->GetAmount(CurrencyType::Coin), 100);
  EXPECT_EQ(Cell(offer->cellIndex).cellType, BoardCellType::Shop);
  EXPECT_EQ(Cell(offer->cellIndex).Building(), offer);
  EXPECT_NEAR(Vec2::Distance(offer->transform().position().xy(), slot), 0, 1e-3f);
}

TEST_F(DragInputTest, AnOfferDroppedOnAnUnequalWeaponGoesBackWithAWarning) {
  Place<Weapon>("Boomber", 4);
  tutorials->skipTutorials = false;  // the learn-basics offers: pebble popper in slot 1
  shop->OfferThreeBuildings();
  Building* pebble = shop->currentBuildings[1].building.get();
  ASSERT_EQ(pebble->ID, "Pebble Popper");
  ScriptDrag(pebble->transform().position().xy(), At(4));
  RunScript();
  RunSeconds(0.5f);
  EXPECT_FALSE(pebble->purchased);
  EXPECT_TRUE(panel->stackPopup->content->activeSelf()) << "the stack warning";
  bool warned = false;
  // Other sounds may have played too, so the whole list is searched instead of just the last
  // entry.
  for (const auto& s : sounds->played()) warned |= s.name == "sfx_cantMerge";
  EXPECT_TRUE(warned);
}

TEST_F(DragInputTest, DisabledDragIgnoresThePointer) {
  Building& pipe = Place("Pipe_Straight_Bottom-Top_Normal", 1);
  drag->ToggleDisableDrag(true);
  ScriptDrag(At(1), At(4));
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(Cell(1).Building(), &pipe);
  EXPECT_EQ(drag->currentDraggable.get(), nullptr);
}

// Disabling drag stops new lifts but must not strand a building already in hand: the release still
// has to land it and clear both draggable references.
TEST_F(DragInputTest, ABuildingHeldWhenDragIsDisabledStillLandsOnRelease) {
  Building& pipe = Place("Pipe_Straight_Bottom-Top_Normal", 1);
  Vec2 a = Screen(At(1)), b = FingerFor(At(4));
  script.Press(a);
  for (int i = 1; i <= 12; ++i) script.NextFrame().Move(a + (b - a) * (i / 12.0f));
  // The script runs out with the finger still down, which leaves the pipe held for the next check.
  RunScript();
  ASSERT_EQ(drag->currentDraggable.get(), &pipe);
  drag->ToggleDisableDrag(true);
  script.NextFrame().Release(b);
  RunScript();
  RunSeconds(0.5f);
  EXPECT_EQ(drag->currentDraggable.get(), nullptr);
  EXPECT_EQ(board->activeDraggableBuilding.get(), nullptr);
  EXPECT_EQ(Cell(4).Building(), &pipe);
  EXPECT_FALSE(pipe.isNonInteractable);
}

TEST_F(DragInputTest, APressOnTheUIOverABuildingNeverLiftsIt) {
  // Local to this test, which needs UI objects that can take or block a press before the board
  // sees it.
  UiModule ui(engine.services());
  GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<RectTransform>();
  canvasObject.AddComponent<Canvas>();
  Building& pipe = Place("Pipe_Straight_Bottom-Top_Normal", 4);
  struct Case {
    const char* name;
    bool interactable;  // a button takes the press; a dim only blocks it
  };
  for (const Case& c : {Case{"button", true}, Case{"dim", false}}) {
    GameObject& cover = scene.CreateObject(c.name, &canvasObject);
    RectTransform& r = cover.AddComponent<RectTransform>();
    // With both anchors on one corner the rect does not stretch with its parent, and its position
    // counts from that corner, as screen pixels do.
    r.SetAnchors({0, 0}, {0, 0});
    r.SetSizeDelta({300, 300});
    r.SetAnchoredPosition(Screen(At(4)));  // the reference screen: one canvas unit per pixel
    cover.AddComponent<UiImage>();
    auto& events = cover.AddComponent<test::EventCounter>();
    // A group that is not interactable gets no press event yet still covers the board, hence zero
    // downs below while the pipe stays put.
    if (!c.interactable) cover.AddComponent<CanvasGroup>().interactable = false;
    ScriptDrag(At(4), At(1));
    // Steps frame by frame instead of using RunScript: a pipe lifted briefly and dropped back into
    // its cell would pass the final check unnoticed.
    for (int frame = 0; !script.finished(); ++frame) {
      RunFrames();
      EXPECT_EQ(drag->currentDraggable.get(), nullptr) << c.name << ", frame " << frame;
    }
    RunSeconds(0.3f);
    EXPECT_EQ(Cell(4).Building(), &pipe) << c.name;
    EXPECT_EQ(events.downs, c.interactable ? 1 : 0) << c.name;
    // Removed at once, so the next case and the closing drag do not meet a leftover cover.
    scene.DestroyImmediate(cover);
  }
  // With the UI gone the same drag moves it.
  ScriptDrag(At(4), At(1));
  RunScript();
  RunSeconds(0.3f);
  EXPECT_EQ(Cell(1).Building(), &pipe);
}

}  // namespace
}  // namespace pg
