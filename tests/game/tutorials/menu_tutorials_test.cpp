#include "game/tutorials/menu_tutorials.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../progression/progression_fixture.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/core/currency_type.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/tutorials/tutorial_menu.h"
#include "game/ui/feedback_button.h"

namespace pg::test {
namespace {

using SavedCard = SavedDataController::Card;

// The deck screens as the tutorials see them: a button per control, card items by card.
class FakeMenu final : public TutorialMenu {
 public:
  explicit FakeMenu(Scene& scene) : scene_(scene) {}
  FeedbackButton& Make(const std::string& name) {
    return scene_.CreateObject(name).AddComponent<FeedbackButton>();
  }
  FeedbackButton* DeckButton() const override { return deck; }
  FeedbackButton* CardItem(CardGrid grid, const std::string& id) const override {
    const auto& items = grid == CardGrid::Collection ? collection : equipped;
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
  }
  const RectTransform* CardIcon(CardGrid, const std::string&) const override { return nullptr; }
  FeedbackButton* EquipButton() const override { return equip; }
  FeedbackButton* LevelUpButton() const override { return levelUp; }

  FeedbackButton *deck = nullptr, *equip = nullptr, *levelUp = nullptr;
  std::map<std::string, FeedbackButton*> collection, equipped;

 private:
  Scene& scene_;
};

class MenuTutorialsTest : public ProgressionFixture {
 protected:
  MenuTutorialsTest() {
    tutorials.Init();
    tutorials.menu = &menu;
    GameObject& dim = scene.CreateObject("Dim");
    dim.AddComponent<CanvasGroup>();
    dim.SetActive(false);
    tutorials.dimmedBg = dim;
    menu.deck = &menu.Make("Deck");
    menu.equip = &menu.Make("Equip");
    menu.levelUp = &menu.Make("LevelUp");
  }
  // Cards A to E as a run left them: id, level, spendable pieces, equipped slot (-1 none).
  void Cards(const std::vector<SavedCard>& saved, int gold) {
    for (const SavedCard& c : saved) {
      WeaponDataSO& data = weapons_.emplace_back();
      data.id = c.id;
      holder_.weaponDataObjects.push_back(&data);
      menu.collection[c.id] = &menu.Make("Item " + c.id);
      menu.equipped[c.id] = &menu.Make("Deck " + c.id);
    }
    Start(holder_);
    WhilePaused([&] {
      saves->SaveCards(saved);
      saves->SaveCurrency(0, gold, 0);
    });
    Start(AddController<CardController>("CardController"));
    Start(AddController<CurrencyController>("CurrencyController"));
  }
  template <class T>
  T& Add(std::string_view id) {
    T& t = scene.CreateObject(std::string(id), &tutorials.gameObject()).AddComponent<T>();
    t.id = std::string(id);
    return t;
  }
  void Wait() { RunFrames(20); }  // past the 300 ms step delay

  TutorialController& tutorials = scene.CreateObject("TutorialController").AddComponent<TutorialController>();
  FakeMenu menu{scene};
  std::deque<WeaponDataSO> weapons_;
  SOHolder& holder_ = AddController<SOHolder>("SOHolder");
  ScopedLogCapture log;
};

// Each control is lifted only after the delay, and only the lifted control's
// click moves the tutorial on.
TEST_F(MenuTutorialsTest, EquipGoesDeckNewCardEquipLastSlot) {
  Cards({{"A", 3, 0, 0, true, 0},
         {"B", 0, 0, 0, false, -1},
         {"C", 1, 0, 0, false, -1},
         {"D", 2, 0, 0, false, -1},
         {"E", 1, 0, 0, true, 3},
         {"F", 1, 0, 0, true, 3}},
        0);
  auto& equip = Add<EquipWeaponTutorial>(TutorialController::kEquipWeapon);
  ASSERT_TRUE(equip.BeginTutorial());
  EXPECT_TRUE(tutorials.dimShown());
  EXPECT_FALSE(tutorials.IsLifted(&menu.deck->gameObject()));
  Wait();
  struct Row {
    FeedbackButton* click;
    const char* stepAfter;
  };
  for (const Row& r :
       {Row{menu.equip, "OpenUpgradePanelStep"},  // not lifted yet: nothing
        Row{menu.deck, "OpenUpgradePopupPanelStep"}, Row{menu.collection["C"], "PressEquipButtonStep"},
        Row{menu.equip, "SelectEquippedWeaponStep"}}) {
    EXPECT_TRUE(tutorials.IsLifted(&r.click->gameObject()) || r.click == menu.equip);
    r.click->onClick.Raise();
    Wait();
    EXPECT_EQ(equip.currentStep(), r.stepAfter);
  }
  EXPECT_EQ(equip.cardToEquip, "C");
  // Of two saved cards claiming slot 3 the card controller keeps one there.
  const CardData* last = CardController::Instance()->GetCardInSlot(3);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(equip.cardToReplace, last->id);
  EXPECT_TRUE(tutorials.IsLifted(&menu.equipped[last->id]->gameObject()));
  menu.equipped[last->id]->onClick.Raise();
  EXPECT_EQ(equip.currentStep(), "");
  EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialController::kEquipWeapon));
  EXPECT_FALSE(tutorials.dimShown());
  EXPECT_FALSE(tutorials.IsLifted(&menu.equipped[last->id]->gameObject()));
  menu.equip->onClick.Raise();  // after the finish nothing is lifted again
  Wait();
  EXPECT_FALSE(tutorials.IsLifted(&menu.equip->gameObject()));
}

// The card the hand leads to can level now, so the level-up button is live; the
// popup's rebinding of its buttons during the click does not lose the tutorial's
// listener (the raise works on a snapshot).
TEST_F(MenuTutorialsTest, UpgradeLeadsToACardThatCanLevelNow) {
  const int pieces = 1000;
  Cards({{"A", 1, 0, 0, true, 0}, {"B", 1, pieces, pieces, true, 1}}, 100000);
  auto& upgrade = Add<UpgradeWeaponTutorial>(TutorialController::kUpgradeWeapon);
  ASSERT_TRUE(upgrade.BeginTutorial());
  EXPECT_EQ(upgrade.cardToUpgrade, "B");
  Wait();
  menu.deck->onClick.Raise();
  Wait();
  EXPECT_TRUE(tutorials.IsLifted(&menu.equipped["B"]->gameObject()));
  menu.equipped["B"]->onClick.Raise();
  Wait();
  menu.levelUp->onClick.Subscribe([&] { menu.levelUp->onClick.Clear(); });  // the popup refreshes mid-click
  menu.levelUp->onClick.Raise();
  EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialController::kUpgradeWeapon));
}

// Both due at one menu entry: the later one waits for the earlier to finish, so
// the hand never leaves a running tutorial's control (the upgrade's level-up
// click once hid it while the equip still waited for its card).
TEST_F(MenuTutorialsTest, TwoDueTogetherRunOneAfterTheOther) {
  const int pieces = 1000;
  Cards({{"A", 1, 0, 0, true, 0}, {"B", 1, pieces, pieces, true, 1}, {"C", 1, 0, 0, false, -1},
         {"D", 1, 0, 0, true, 3}},
        100000);
  auto& equip = Add<EquipWeaponTutorial>(TutorialController::kEquipWeapon);
  auto& upgrade = Add<UpgradeWeaponTutorial>(TutorialController::kUpgradeWeapon);
  tutorials.tutorialLogic = {&equip, &upgrade};
  ASSERT_TRUE(equip.BeginTutorial());
  ASSERT_TRUE(upgrade.BeginTutorial());
  for (FeedbackButton* click : {menu.deck, menu.collection["C"], menu.equip}) {
    Wait();
    EXPECT_EQ(upgrade.currentStep(), "") << "waits for the equip tutorial";
    ASSERT_TRUE(tutorials.IsLifted(&click->gameObject()));
    click->onClick.Raise();
  }
  Wait();
  menu.equipped["D"]->onClick.Raise();
  ASSERT_TRUE(tutorials.IsTutorialCompleted(TutorialController::kEquipWeapon));
  Wait();
  EXPECT_EQ(upgrade.currentStep(), "OpenUpgradePanelStep");
  EXPECT_TRUE(tutorials.dimShown());
  EXPECT_TRUE(tutorials.IsInTutorial());
  for (FeedbackButton* click : {menu.deck, menu.equipped["B"], menu.levelUp}) {
    Wait();
    ASSERT_TRUE(tutorials.IsLifted(&click->gameObject()));
    EXPECT_EQ(tutorials.handTarget().control.TryGet(), click->GetComponent<RectTransform>()) << "the hand is on it";
    click->onClick.Raise();
  }
  EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialController::kUpgradeWeapon));
}

// A lookup that finds nothing ends the tutorial: dim and hand off, not saved.
TEST_F(MenuTutorialsTest, AMissingControlEndsTheTutorialUnsaved) {
  Cards({{"A", 1, 0, 0, true, 0}}, 0);  // nothing can level
  auto& upgrade = Add<UpgradeWeaponTutorial>(TutorialController::kUpgradeWeapon);
  ASSERT_TRUE(upgrade.BeginTutorial());
  Wait();
  menu.deck->onClick.Raise();
  EXPECT_TRUE(tutorials.dimShown());
  Wait();
  EXPECT_FALSE(tutorials.dimShown());
  EXPECT_FALSE(tutorials.handShown());
  EXPECT_FALSE(tutorials.IsTutorialCompleted(TutorialController::kUpgradeWeapon));
  EXPECT_FALSE(tutorials.IsInTutorial());
  EXPECT_FALSE(log.sink().entries.empty());
}

}  // namespace
}  // namespace pg::test
