// The navigation bar: home and deck modes, the battle button's single action,
// the strip's cards and its empty slots.
#include <gtest/gtest.h>

#include "common/find_by_name.h"
#include "deck_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/deck_strip.h"
#include "game/screens/home_panel.h"
#include "game/screens/options_panel.h"

namespace pg {
namespace {

// Drives the bar through taps and direct Open and Close calls, then compares positions, the
// strip's alpha, the open panels and the battle button's listener count. SetUp puts a counter in
// place of the real battle start, so battles tells a tap that starts a battle from one that merely
// leads home. The runs of 30 or 40 frames let the motions finish, because the checks after them
// compare end values, not values on the way.
class NavigationPanelTest : public test::DeckFixture {
 protected:
  void SetUp() override {
    nav->startBattle = [this] { ++battles; };
    RunFrames(40);  // the slide-in
  }
  FeedbackButton* Button(const char* name) {
    return test::ComponentByName<FeedbackButton>(nav->gameObject(), name);
  }
  // A panel that GetPanel does not find counts as closed here, so a null pointer is not
  // dereferenced.
  bool IsOpen(Panel* panel) const { return panel && panel->isOpen; }
  int battles = 0;
};

TEST_F(NavigationPanelTest, TheMenuEntrySlidesTheBarInWithTheStripExpanded) {
  EXPECT_TRUE(nav->isOpen);
  EXPECT_FLOAT_EQ(nav->GetComponent<RectTransform>()->anchoredPosition().y, NavigationPanel::kOpenPosY);
  EXPECT_FLOAT_EQ(nav->weaponHolderCanvasGroup->alpha, 1);
  EXPECT_EQ(nav->battleButton->onClick.listenerCount(), 1u);
}

TEST_F(NavigationPanelTest, TheDeckButtonCollapsesTheBarAndTheBattleButtonThenGoesHome) {
  Tap(Button("DeckButton"));
  RunFrames(30);
  EXPECT_TRUE(IsOpen(deck));
  EXPECT_FALSE(IsOpen(PanelController::GetPanel<HomePanel>()));
  EXPECT_FALSE(IsOpen(PanelController::GetPanel<OptionsPanel>()));
  EXPECT_TRUE(Shown(nav->upgradePanelOpenHighlight.get()));
  EXPECT_FLOAT_EQ(nav->weaponHolderCanvasGroup->alpha, 0);
  EXPECT_FALSE(nav->weaponHolderCanvasGroup->blocksRaycasts);
  EXPECT_FLOAT_EQ(nav->battleButtonRect->transform().localScale().x, nav->battleButtonCollapsedScale);

  // In deck mode this tap leads home and leaves battles at 0; the same button tapped again from
  // home, below, raises it to 1.
  Tap(nav->battleButton.get());
  RunFrames(30);
  EXPECT_EQ(battles, 0);
  EXPECT_TRUE(IsOpen(PanelController::GetPanel<HomePanel>()));
  EXPECT_TRUE(IsOpen(PanelController::GetPanel<OptionsPanel>()));
  EXPECT_FALSE(IsOpen(deck));
  EXPECT_FALSE(Shown(nav->upgradePanelOpenHighlight.get()));
  EXPECT_FLOAT_EQ(nav->weaponHolderCanvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(nav->battleButtonRect->transform().localScale().x, nav->battleButtonExpandedScale);
  Tap(nav->battleButton.get());
  EXPECT_EQ(battles, 1);
}

TEST_F(NavigationPanelTest, TheBattleButtonNeverHoldsAnActionTwice) {
  Tap(Button("HomeButton"));
  Tap(Button("HomeButton"));
  Tap(Button("DeckButton"));
  Tap(Button("HomeButton"));
  // Opening a bar that is already open, after four mode changes, must not add a second listener.
  // With two left on the button, the one tap below would count two battles.
  nav->Open(0, false);
  EXPECT_EQ(nav->battleButton->onClick.listenerCount(), 1u);
  Tap(nav->battleButton.get());
  EXPECT_EQ(battles, 1);
}

TEST_F(NavigationPanelTest, TheStripShowsEquippedCardsInCardOrderAndEmptySlotsDoNothing) {
  // Taken by reference, so the checks after the equipment change read the strip's present items
  // and not a copy from before it.
  const auto& items = nav->weaponsHandler->weaponItems;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->cardData, &Card("Pebble Popper"));
  EXPECT_EQ(Text(items[1]->weaponLevelText), "LVL <size=45>1");
  EXPECT_EQ(items[1]->weaponImage->sprite, "card_boomber");
  EXPECT_TRUE(Shown(items[2]->locked.get()));
  EXPECT_FALSE(Shown(items[2]->unlocked.get()));

  // Slot 0 freed and taken by a card later in card order: the strip follows card order.
  SetCard("Sizzle Beam", 1, 0);
  // Boomber starts at item 1 behind Pebble Popper. With that card gone it moves up to item 0, and
  // Sizzle Beam shows at item 1 although it was equipped into slot 0.
  cards->UnequipWeapon("Pebble Popper");
  cards->EquipWeapon("Sizzle Beam", 0);
  EXPECT_EQ(items[0]->cardData, &Card("Boomber"));
  EXPECT_EQ(items[1]->cardData, &Card("Sizzle Beam"));

  // Two cards are equipped, so item 3 is empty. It is tapped first, while the popup is still
  // closed, since the tap on item 1 opens it.
  Tap(items[3]->button.get());
  EXPECT_FALSE(popup->isOpen);
  Tap(items[1]->button.get());
  EXPECT_TRUE(popup->isOpen);
  EXPECT_EQ(popup->cardData, &Card("Sizzle Beam"));
}

TEST_F(NavigationPanelTest, ABattleStartSlidesTheBarAwayAndDeactivatesIt) {
  nav->Close(0, false);
  RunFrames(40);
  EXPECT_FALSE(nav->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(nav->GetComponent<RectTransform>()->anchoredPosition().y, NavigationPanel::kClosedPosY);
}

}  // namespace
}  // namespace pg
