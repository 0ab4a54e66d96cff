// The deck screens in a real window, driven only by mouse events queued in the
// window's event queue: open the deck, level a card up in its popup, equip a card
// into the full deck through the replace mode and go home to see it in the strip.
// With PG_SCREENSHOT_DIR set it writes deck-screen.png and card-popup.png there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/window_play_fixture.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/deck_strip.h"
#include "game/screens/home_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

class DeckWindowGl : public test::WindowPlayFixture {
 protected:
  void SetUp() override {
    test::WindowPlayFixture::SetUp();
    if (HasFatalFailure()) return;
    RenderSeconds(1);
    cards = CardController::Instance();
    bank = CurrencyController::Instance();
    nav = PanelController::GetPanel<NavigationPanel>();
    deck = PanelController::GetPanel<UpgradePanel>();
    popup = PanelController::GetPanel<UpgradePopUpPanel>();
  }
  // A click on the centre of the object, then the time the screens' slides and pop-ins take.
  void ClickAndSettle(const GameObject& target) {
    Click(target);
    RenderSeconds(0.6f);
  }
  void ClickAndSettle(const Component& target) { ClickAndSettle(target.gameObject()); }
  const CardData& Card(const std::string& id) const { return *cards->GetWeaponCardData(id); }
  int Gold() const { return bank->GetAmount(CurrencyType::Gold); }

  CardController* cards = nullptr;
  CurrencyController* bank = nullptr;
  NavigationPanel* nav = nullptr;
  UpgradePanel* deck = nullptr;
  UpgradePopUpPanel* popup = nullptr;
};

TEST_F(DeckWindowGl, LevelUpAndReplaceACardWithTheMouseAndSeeItInTheStrip) {
  ASSERT_NE(deck, nullptr);
  // A later run: five cards unlocked, four in the deck, Boomber with pieces to spare.
  for (const char* id : {"Sizzle Beam", "Dagger Dancer", "Boomerang Bopper"})
    cards->UpdateWeaponCardData(id, 1, 5, 2);
  cards->UpdateWeaponCardData("Boomber", 2, 17, 12);
  cards->EquipWeapon("Sizzle Beam", 2);
  cards->EquipWeapon("Dagger Dancer", 3);
  bank->OverrideAmount(50, CurrencyType::Gold, false);
  RenderFrame();

  ClickAndSettle(*nav->deckBtnTransform);
  ASSERT_TRUE(deck->isOpen);
  EXPECT_FALSE(PanelController::GetPanel<HomePanel>()->isOpen);
  SaveScreenshot("deck-screen.png");

  UpgradePanelCardUIItem& boomber = *deck->equippedCards[1];
  ASSERT_EQ(boomber.cardData, &Card("Boomber"));
  EXPECT_TRUE(boomber.greenUpgradeNotificationDot->activeInHierarchy());
  ClickAndSettle(boomber);
  ASSERT_TRUE(popup->isOpen);
  EXPECT_EQ(popup->cardData, &Card("Boomber"));
  EXPECT_EQ(popup->currentDamageText->text(), "24");
  SaveScreenshot("card-popup.png");

  ClickAndSettle(*popup->levelUpButton);
  EXPECT_EQ(Gold(), 40);  // level 3 costs 10 gold and 10 pieces
  EXPECT_EQ(Card("Boomber").level, 3);
  EXPECT_EQ(Card("Boomber").unusedPieces, 2);
  EXPECT_EQ(popup->levelText->text(), "<sup>LvL </sup>3");
  EXPECT_EQ(popup->currentDamageText->text(), "29");
  EXPECT_EQ(boomber.levelText->text(), "Lvl 3");

  ClickAndSettle(*popup->closeButton.back());
  EXPECT_FALSE(popup->isOpen);
  UpgradePanelCardUIItem* incoming = nullptr;
  for (const auto& item : deck->cardsInCollection)
    if (item->cardData == &Card("Boomerang Bopper")) incoming = item.get();
  ASSERT_NE(incoming, nullptr);
  ClickAndSettle(*incoming);
  ASSERT_TRUE(popup->isOpen);
  ClickAndSettle(*popup->equipButton);
  ASSERT_TRUE(deck->InReplaceMode());
  ClickAndSettle(*deck->equippedCards[2]);  // Sizzle Beam's slot
  EXPECT_FALSE(deck->InReplaceMode());
  EXPECT_EQ(Card("Boomerang Bopper").equippedPosition, 2);
  EXPECT_FALSE(Card("Sizzle Beam").isEquipped);

  ClickAndSettle(*nav->battleButton);  // in the deck view it goes home
  EXPECT_FALSE(deck->isOpen);
  EXPECT_TRUE(PanelController::GetPanel<HomePanel>()->isOpen);
  EXPECT_FLOAT_EQ(nav->weaponHolderCanvasGroup->alpha, 1);
  const MainMenuWeaponItem& last = *nav->weaponsHandler->weaponItems[3];  // card order
  EXPECT_EQ(last.cardData, &Card("Boomerang Bopper"));
  EXPECT_EQ(last.weaponImage->sprite, "card_boomerang_bopper");
  EXPECT_TRUE(last.unlocked->activeInHierarchy());
  const test::Rgb strip = PixelAt(static_cast<int>(width * 0.85f), height - 250);
  EXPECT_FALSE(test::Near(strip, {43, 112, 199}, 10)) << "the strip is drawn over the backdrop";
}

}  // namespace
}  // namespace pg
