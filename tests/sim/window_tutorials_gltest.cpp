// Every tutorial in a real window from a fresh data folder, played only with mouse
// events that follow the hand: the enter-battle tutorial in the menu, the
// learn-basics and the two merge tutorials on the setups of the tutorial level
// (the autoplay player makes those drags where the hand shows them), the battle
// won, then the equip and upgrade tutorials in the menu. At each menu step a click
// beside the lifted control does nothing. After a restart on the same folder every
// completed tutorial stays completed and none begins again. With PG_SCREENSHOT_DIR
// set it writes tutorial-deck.png (the hand on the new card over the dimmed deck).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/object/game_object.h"
#include "game/core/currency_type.h"
#include "game/flow/game_controller.h"
#include "game/progression/currency_controller.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/progression/card_controller.h"
#include "game/tutorials/board_tutorials.h"
#include "game/tutorials/menu_tutorials.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "sim/autoplay_player.h"
#include "common/window_play_fixture.h"

namespace pg {
namespace {

class WindowTutorialsGl : public test::WindowPlayFixture {
 protected:
  WindowTutorialsGl() { tutorials = ScriptedBattle::Tutorials::Run; }
  void PostToWindow(const PointerEvent& e) {
    const auto kind = e.kind == PointerEvent::Kind::Press  ? WindowPointerEvent::Kind::Down
                      : e.kind == PointerEvent::Kind::Move ? WindowPointerEvent::Kind::Move
                                                           : WindowPointerEvent::Kind::Up;
    window->PostMouseEvent(kind, ToWindow(e.position));
  }
  static TutorialController& Tutorials() { return *TutorialController::Instance(); }
  // The lifted control the hand points at (it may point at a part of it).
  static FeedbackButton* Pointed() {
    const TutorialController& t = Tutorials();
    if (!t.handShown()) return nullptr;
    const RectTransform* rect = t.handTarget().control.TryGet();
    for (Transform* at = rect ? &rect->transform() : nullptr; at; at = at->parent())
      if (FeedbackButton* button = at->gameObject().GetComponent<FeedbackButton>())
        return t.IsLifted(&button->gameObject()) ? button : nullptr;
    return nullptr;
  }
  bool WaitForPointed(int maxFrames = 600) {
    return battle->RunUntil([] { return Pointed() != nullptr; }, maxFrames);
  }
  // The hand's tip, in window pixels.
  Vec2 Tip() const { return ToWindow(*Tutorials().handTarget().ScreenPoint()); }

  // Clicks beside the lifted control (above and to the side of the tip): the dim
  // takes them and the tutorial stays on its step.
  template <class StepOf>
  void ClickBesideTheHand(StepOf stepOf) {
    const std::string step = stepOf();
    FeedbackButton* pointed = Pointed();
    int clicks = 0;
    ScopedSubscription heard(pointed->onClick, [&clicks] { ++clicks; });
    // Window pixels: every control the tutorials lift is smaller than this half-size.
    const float side = Tip().x < static_cast<float>(width) / 2 ? 220.0f : -220.0f;
    for (Vec2 off : {Vec2{0, -220}, Vec2{side, 0}}) Click(Tip() + off);
    battle->RunFrames(30);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stepOf(), step) << "a click beside the lifted control moved the tutorial on";
    ASSERT_TRUE(WaitForPointed()) << "the hand stays on " << step;
  }
  void ClickTheHand() { Click(Tip()); }

  template <class T>
  static T& TutorialOf() {
    return *Tutorials().gameObject().GetComponentInChildren<T>(true);
  }
};

constexpr std::string_view kEveryTutorial[] = {
    TutorialController::kEnterBattle, TutorialController::kLearnBasics, TutorialController::kFirstMerge,
    TutorialController::kSecondMerge, TutorialController::kEquipWeapon, TutorialController::kUpgradeWeapon};

TEST_F(WindowTutorialsGl, EveryTutorialIsPlayedByFollowingTheHandAndStaysDoneAfterARestart) {
  ASSERT_TRUE(battle->RunUntil([&] { return battle->InMenu(); }, 600));
  for (std::string_view id : kEveryTutorial) ASSERT_FALSE(Tutorials().IsTutorialCompleted(id)) << id;

  // The enter-battle tutorial: only the lifted battle button takes a click.
  ASSERT_TRUE(WaitForPointed());
  FeedbackButton* battleButton = PanelController::GetPanel<NavigationPanel>()->battleButton.TryGet();
  ASSERT_EQ(Pointed(), battleButton);
  ClickBesideTheHand([] { return std::string(Tutorials().IsInTutorial() ? "running" : "ended"); });
  EXPECT_TRUE(battle->InMenu());

  // The battle, its board tutorials followed by the autoplay player's mouse.
  auto played = std::make_unique<AutoPlayer>(*battle, [this](const PointerEvent& e) { PostToWindow(e); });
  AutoPlayer& player = *played;
  std::vector<std::string> boardTutorialsSeen;
  player.SetBuildObserver([&] {
    for (std::string_view id : TutorialController::kBoardIds)
      if (Tutorials().IsInTutorial() && !Tutorials().IsTutorialCompleted(id)) {
        boardTutorialsSeen.emplace_back(id);
        break;
      }
  });
  const BattleReport report = player.PlayBattle(60 * 60 * 10);
  ASSERT_TRUE(report.finished) << report.stuck;
  EXPECT_TRUE(report.won);
  EXPECT_EQ(player.directCalls(), 0) << "every press went through the window";
  EXPECT_EQ(boardTutorialsSeen,
            (std::vector<std::string>{std::string(TutorialController::kLearnBasics),
                                      std::string(TutorialController::kFirstMerge),
                                      std::string(TutorialController::kSecondMerge)}));
  for (std::string_view id : TutorialController::kBaseIds) EXPECT_TRUE(Tutorials().IsTutorialCompleted(id)) << id;
  EXPECT_TRUE(Tutorials().HasCompletedTutorialLevel());

  // Levels 1 to 3 won elsewhere (their cards unlocked): the next win, on level
  // 4, unlocks the fifth weapon, which makes the equip tutorial due. Pieces and
  // gold handed out during that battle make a level-up affordable, which makes
  // the upgrade tutorial due at the same menu entry.
  ASSERT_TRUE(battle->InMenu());
  CardController& cards = *CardController::Instance();
  battle->game().currentLevelIndex = 4;
  ASSERT_NE(cards.UnlockCardFromLevel(2), nullptr);
  ASSERT_NE(cards.UnlockCardFromLevel(3), nullptr);
  ASSERT_EQ(cards.GetNumberOfUnlockedWeapons(), 4);
  bool handedOut = false;
  player.SetBuildObserver([&] {
    if (std::exchange(handedOut, true)) return;
    const CardData& card = *cards.GetEquippedCards().front();
    const int need = cards.GetRequiredPiecesForUpgrade(card.level + 1);
    cards.UpdateWeaponCardData(card.id, card.level, card.totalPieces + need, need);
    CurrencyController::Instance()->ChangeAmount(cards.GetRequiredGoldForUpgrade(card.level + 1), CurrencyType::Gold,
                                                 false);
  });
  const BattleReport fourth = player.PlayBattle(player.framesRun() + 60 * 60 * 10);
  ASSERT_TRUE(fourth.finished) << fourth.stuck;
  ASSERT_TRUE(fourth.won);

  // The new card shows first; the two tutorials wait for its collection, then
  // run side by side, each step's control clicked where the hand shows it.
  ASSERT_TRUE(battle->InMenu());
  const NewContentUnlockedPanel* reveal = PanelController::GetPanel<NewContentUnlockedPanel>();
  ASSERT_TRUE(battle->RunUntil([&] { return reveal->IsOpen() && reveal->collectButton.TryGet(); }, 600));
  battle->RunFrames(120);
  Press(reveal->collectButton.TryGet(), "the new card's collect button");
  const MenuTutorial& equip = TutorialOf<EquipWeaponTutorial>();
  const MenuTutorial& upgrade = TutorialOf<UpgradeWeaponTutorial>();
  auto steps = [&] { return equip.currentStep() + "/" + upgrade.currentStep(); };
  std::vector<std::string> stepsSeen;
  for (int clicks = 0; clicks < 12 && !(Tutorials().IsTutorialCompleted(TutorialController::kEquipWeapon) &&
                                        Tutorials().IsTutorialCompleted(TutorialController::kUpgradeWeapon));
       ++clicks) {
    ASSERT_TRUE(WaitForPointed(60 * 10)) << "the hand points at a lifted control after " << steps();
    stepsSeen.push_back(steps());
    if (steps() == "OpenUpgradePopupPanelStep/") {
      battle->RunFrames(40);  // the hand settles on the new card in the collection
      SaveScreenshot("tutorial-deck.png");
    }
    ClickBesideTheHand(steps);
    ClickTheHand();
    battle->RunFrames(10);
  }
  EXPECT_TRUE(Tutorials().IsTutorialCompleted(TutorialController::kEquipWeapon)) << ::testing::PrintToString(stepsSeen);
  EXPECT_TRUE(Tutorials().IsTutorialCompleted(TutorialController::kUpgradeWeapon)) << ::testing::PrintToString(stepsSeen);
  battle->RunFrames(60);
  EXPECT_FALSE(Tutorials().dimShown());
  EXPECT_FALSE(Tutorials().handShown());

  // A restart: the game quits (the quit counts as a pause, which writes the
  // pending saves) and a new engine starts on the same data folder.
  engine->NotifyPause(true);
  played.reset();  // it holds the battle's pointer
  battle.reset();
  Engine again(7);
  ScriptedBattle restarted(again, testing::GameContent(), ScriptedBattle::Tutorials::Run);
  ASSERT_TRUE(restarted.RunUntil([&] { return restarted.InMenu(); }, 600));
  restarted.RunFrames(120);
  for (std::string_view id : kEveryTutorial) EXPECT_TRUE(Tutorials().IsTutorialCompleted(id)) << id;
  EXPECT_FALSE(Tutorials().IsInTutorial());
  EXPECT_FALSE(Tutorials().dimShown());
  EXPECT_FALSE(Tutorials().handShown());
}

}  // namespace
}  // namespace pg
