#pragma once
// DeckFixture: the whole game scene with the shipped content, started into the
// menu, with saves in a folder of its own (a first run), and shortcuts to the
// deck screens and the cards.
#include <gtest/gtest.h>

#include <string>

#include "common/content_fixture.h"
#include "common/scoped_data_folder.h"
#include "engine/core/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/scene/game_scene.h"
#include "game/screens/deck_strip.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/panel_controller.h"

namespace pg::test {

class DeckFixture : public ::testing::Test {
 protected:
  DeckFixture() {
    GameObject& root = BuildGameScene(scene, &testing::GameContent());
    // The deck's own behaviour, without the menu tutorials over it.
    root.GetComponentInChildren<TutorialController>(true)->skipTutorials = true;
    RunFrames(2);
    cards = CardController::Instance();
    bank = CurrencyController::Instance();
    panels = PanelController::Instance();
    nav = PanelController::GetPanel<NavigationPanel>();
    deck = PanelController::GetPanel<UpgradePanel>();
    popup = PanelController::GetPanel<UpgradePopUpPanel>();
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
  }
  const CardData& Card(const std::string& id) const { return *cards->GetWeaponCardData(id); }
  void SetCard(const std::string& id, int level, int unusedPieces) {
    cards->UpdateWeaponCardData(id, level, Card(id).totalPieces, unusedPieces);
  }
  void SetGold(int gold) { bank->OverrideAmount(gold, CurrencyType::Gold, false); }
  int Gold() const { return bank->GetAmount(CurrencyType::Gold); }
  void OpenPopup(const std::string& id) {
    panels->OpenSinglePanel<UpgradePopUpPanel>();
    popup->SetData(Card(id));
  }
  static std::string Text(const Ref<UiText>& label) { return label.get() ? label->text() : "<none>"; }
  static bool Shown(const GameObject* object) { return object && object->activeSelf(); }
  static void Tap(FeedbackButton* button) { button->onClick.Raise(); }

  testing::ScopedDataFolder data;  // outlives the engine, which flushes into it
  Engine engine{1};
  Scene& scene = engine.CreateScene("Game");
  CardController* cards = nullptr;
  CurrencyController* bank = nullptr;
  PanelController* panels = nullptr;
  NavigationPanel* nav = nullptr;
  UpgradePanel* deck = nullptr;
  UpgradePopUpPanel* popup = nullptr;
};

}  // namespace pg::test
