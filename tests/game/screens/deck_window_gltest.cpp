// The deck screens in a real window, driven only by mouse events queued in the
// window's event queue: open the deck, level a card up in its popup, equip a card
// into the full deck through the replace mode and go home to see it in the strip.
// With PG_SCREENSHOT_DIR set it writes deck-screen.png and card-popup.png there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/content_fixture.h"
#include "common/gl_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_pointer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_text.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/scene/game_scene.h"
#include "game/screens/deck_strip.h"
#include "game/screens/home_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

class DeckWindowGl : public test::GlFixture {
  testing::ScopedDataFolder dataFolder_;  // first in, last out: it outlives the engine

 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    test::GlFixture::SetUp();
    if (HasFatalFailure()) return;
    ui = std::make_unique<UiModule>(engine->services());
    ui->SetResources(&render->font(), &render->atlas());
    render->AddOverlay(*ui);
    mouse = std::make_unique<WindowPointerConnection>(*window, engine->pointer());
    scene = &engine->CreateScene("Game");
    GameObject& root = BuildGameScene(*scene, &testing::GameContent());
    // The deck's own behaviour, without the menu tutorials over it.
    root.GetComponentInChildren<TutorialController>(true)->skipTutorials = true;
    RenderSeconds(1);
    cards = CardController::Instance();
    bank = CurrencyController::Instance();
    nav = PanelController::GetPanel<NavigationPanel>();
    deck = PanelController::GetPanel<UpgradePanel>();
    popup = PanelController::GetPanel<UpgradePopUpPanel>();
  }
  void TearDown() override {
    mouse.reset();
    if (ui) render->RemoveOverlay(*ui);
    if (scene) engine->UnloadScene(*scene);
    ui.reset();
    test::GlFixture::TearDown();
  }
  void RenderSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) RenderFrame();
  }
  // A press and release at the centre of the object's rect, as the window reports them.
  void Click(const GameObject& target) {
    const RectTransform* rect = target.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << target.name();
    const Vec2 screen = rect->rootMatrix().Apply(rect->rect().center());
    const Vec2 at{screen.x, static_cast<float>(Screen::height()) - screen.y};
    window->PostMouseEvent(WindowPointerEvent::Kind::Down, at);
    RenderFrame();
    window->PostMouseEvent(WindowPointerEvent::Kind::Up, at);
    RenderSeconds(0.6f);
  }
  void Click(const Component& target) { Click(target.gameObject()); }
  const CardData& Card(const std::string& id) const { return *cards->GetWeaponCardData(id); }
  int Gold() const { return bank->GetAmount(CurrencyType::Gold); }

  ScopedLogCapture quiet;
  std::unique_ptr<UiModule> ui;
  std::unique_ptr<WindowPointerConnection> mouse;
  Scene* scene = nullptr;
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

  Click(*nav->deckBtnTransform);
  ASSERT_TRUE(deck->isOpen);
  EXPECT_FALSE(PanelController::GetPanel<HomePanel>()->isOpen);
  SaveScreenshot("deck-screen.png");

  UpgradePanelCardUIItem& boomber = *deck->equippedCards[1];
  ASSERT_EQ(boomber.cardData, &Card("Boomber"));
  EXPECT_TRUE(boomber.greenUpgradeNotificationDot->activeInHierarchy());
  Click(boomber);
  ASSERT_TRUE(popup->isOpen);
  EXPECT_EQ(popup->cardData, &Card("Boomber"));
  EXPECT_EQ(popup->currentDamageText->text(), "24");
  SaveScreenshot("card-popup.png");

  Click(*popup->levelUpButton);
  EXPECT_EQ(Gold(), 40);  // level 3 costs 10 gold and 10 pieces
  EXPECT_EQ(Card("Boomber").level, 3);
  EXPECT_EQ(Card("Boomber").unusedPieces, 2);
  EXPECT_EQ(popup->levelText->text(), "<sup>LvL </sup>3");
  EXPECT_EQ(popup->currentDamageText->text(), "29");
  EXPECT_EQ(boomber.levelText->text(), "Lvl 3");

  Click(*popup->closeButton.back());
  EXPECT_FALSE(popup->isOpen);
  UpgradePanelCardUIItem* incoming = nullptr;
  for (const auto& item : deck->cardsInCollection)
    if (item->cardData == &Card("Boomerang Bopper")) incoming = item.get();
  ASSERT_NE(incoming, nullptr);
  Click(*incoming);
  ASSERT_TRUE(popup->isOpen);
  Click(*popup->equipButton);
  ASSERT_TRUE(deck->InReplaceMode());
  Click(*deck->equippedCards[2]);  // Sizzle Beam's slot
  EXPECT_FALSE(deck->InReplaceMode());
  EXPECT_EQ(Card("Boomerang Bopper").equippedPosition, 2);
  EXPECT_FALSE(Card("Sizzle Beam").isEquipped);

  Click(*nav->battleButton);  // in the deck view it goes home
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
