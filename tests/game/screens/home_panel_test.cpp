// The home screen on the whole game scene: the texts and numbers it shows, the
// enemy preview (inert copies, none when the level names no enemy), the timing of
// its slide in, and a second tap while it slides out.
#include "game/screens/home_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/content_fixture.h"
#include "common/find_by_name.h"
#include "common/scoped_data_folder.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/input/scripted_pointer.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/enemies/enemy.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/flow/menu_state.h"
#include "game/progression/currency_controller.h"
#include "game/screens/navigation_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

class HomePanelTest : public ::testing::Test {
  testing::ScopedDataFolder dataFolder_;

 protected:
  HomePanelTest() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    engine->pointer().SetSource(&pointer);
    battle = std::make_unique<ScriptedBattle>(*engine, testing::GameContent());
    home = battle->scene().FindObjectOfType<HomePanel>(true);
    battle->RunGameSeconds(1);  // the first slide in is over
  }
  ~HomePanelTest() override {
    battle.reset();
    engine->pointer().SetSource(nullptr);
  }

  // Shows the home screen as a menu entry does.
  void Show(int levelIndex) {
    home->Init(levelIndex);
    home->Open(0.2f, true);
  }
  std::string Text(const Ref<UiText>& label) const { return label.get()->text(); }
  std::vector<GameObject*> Models() const {
    std::vector<GameObject*> out;
    for (Transform* t : home->bossImageParent.get()->transform().children())
      if (!t->gameObject().destroyPending()) out.push_back(&t->gameObject());
    return out;
  }
  int ShownModels() const {
    int shown = 0;
    for (GameObject* m : Models()) shown += m->activeSelf();
    return shown;
  }
  // On the home screen or on the navigation bar below it (the battle, home and deck buttons).
  GameObject* FindOnHome(const std::string& name) const {
    if (GameObject* found = test::FindByName(home->gameObject(), name)) return found;
    NavigationPanel* bar = PanelController::GetPanel<NavigationPanel>();
    return bar ? test::FindByName(bar->gameObject(), name) : nullptr;
  }
  GameObject& Named(const std::string& name) const {
    if (GameObject* found = FindOnHome(name)) return *found;
    ADD_FAILURE() << "no " << name;
    return home->gameObject();
  }
  static const LevelDataSO& CurrentLevel() { return *LevelController::Instance()->GetCurrentLevel(); }
  Vec2 ScreenCentre(const std::string& name) {
    ui.UpdateLayout();
    const RectTransform& r = *Named(name).GetComponent<RectTransform>();
    return r.rootMatrix().Apply(r.rect().center());
  }
  CurrencyController& bank() const { return *CurrencyController::Instance(); }

  ScopedLogCapture log;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(7);
  UiModule ui{engine->services()};  // before the scene: its canvas finds it
  ScriptedPointer pointer;
  std::unique_ptr<ScriptedBattle> battle;
  HomePanel* home = nullptr;
};

TEST_F(HomePanelTest, ShowsTheLevelAndItsProgressAsAWholePercentage) {
  struct Case {
    int levelIndex;
    float progress;
    const char* level;
    const char* percent;
  } const cases[] = {
      {0, 0, "Level 1", "0%"},        {4, 0.25f, "Level 5", "25%"},
      {2, 0.999f, "Level 3", "99%"},  // floored, not rounded
      {7, 0.57f, "Level 8", "57%"},   // in float; in double it would floor to 56
      {12, 0.99f, "Level 13", "99%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    battle->game().currentLevelProgressPercentage = c.progress;
    Show(c.levelIndex);
    EXPECT_EQ(Text(home->levelText), c.level);
    EXPECT_EQ(Text(home->progressText), c.percent);
    EXPECT_FLOAT_EQ(home->progressSlider.get()->value(), c.progress);
  }
}

TEST_F(HomePanelTest, TheWallCardPricesTheUpgradeAndTurnsRedWhenTheGoldFallsShort) {
  WallController& wall = battle->wall();
  const int price = wall.GetWallUpgradeCost(wall.GetWallLevel());
  const std::string gold = "<sprite name=gold> " + std::to_string(price);
  bank().OverrideAmount(price - 1, CurrencyType::Gold, false);
  Show(0);
  EXPECT_EQ(Text(home->wallLevelText), "Lvl " + std::to_string(wall.GetWallLevel() + 1));
  EXPECT_EQ(Text(home->wallCurrentHPText), wall.GetWallHPString(wall.GetWallLevel()));
  EXPECT_EQ(Text(home->wallNextHPText), wall.GetWallHPString(wall.GetWallLevel() + 1));
  EXPECT_EQ(Text(home->wallUpgradePriceText), "<color=red>" + gold);
  EXPECT_FALSE(home->wallUpgradeButton.get()->interactable());

  bank().ChangeAmount(1, CurrencyType::Gold, false);  // any gold change refreshes the card
  EXPECT_EQ(Text(home->wallUpgradePriceText), gold);
  EXPECT_TRUE(home->wallUpgradeButton.get()->interactable());

  bank().ChangeAmount(5, CurrencyType::Coin, false);  // coins leave it alone
  bank().ChangeAmount(-1, CurrencyType::Gold, false);
  EXPECT_EQ(Text(home->wallUpgradePriceText), "<color=red>" + gold);

  // The button is bound to the wall's upgrade, whose event refreshes the card.
  bank().ChangeAmount(1, CurrencyType::Gold, false);
  pointer.Tap(ScreenCentre("WallUpgradeButton"));
  battle->RunFrames(2);
  EXPECT_EQ(wall.GetWallLevel(), 1);
  EXPECT_EQ(Text(home->wallLevelText), "Lvl 2");
  EXPECT_EQ(Text(home->wallCurrentHPText), wall.GetWallHPString(1));
}

// A boss stands alone; an ordinary enemy with one more copy per position. The
// copies are the looks only: no enemy, no collider.
TEST_F(HomePanelTest, ThePreviewShowsInertCopiesOfTheLastWavesLeader) {
  const int positions = static_cast<int>(home->positions.size());
  ASSERT_GT(positions, 0);
  const std::pair<EnemyType, int> cases[] = {
      {EnemyType::BossMelee, 1}, {EnemyType::Melee, 1 + positions}, {EnemyType::Ranged, 1 + positions}};
  for (auto [leader, models] : cases) {
    SCOPED_TRACE(static_cast<int>(leader));
    WaveArchetypeSO lastWave;
    lastWave.groups = {{1, 0, 0.2f, 1, {{leader, 1}, {EnemyType::Kamikaze, 1}}}};
    LevelDataSO level = CurrentLevel();
    level.waves.push_back({&lastWave, 10});
    home->sources.currentLevel = [&] { return &level; };
    Show(0);
    battle->RunGameSeconds(0.6f);
    ASSERT_EQ(ShownModels(), models);
    for (GameObject* model : Models()) {
      EXPECT_EQ(model->GetComponentInChildren<Enemy>(true), nullptr);
      EXPECT_EQ(model->GetComponentInChildren<Collider2D>(true), nullptr);
    }
  }
  EXPECT_TRUE(battle->LivingEnemies().empty()) << "no enemy joined the battle field";
}

// A level that names no enemy for its preview shows none, and an earlier
// preview does not stay behind.
TEST_F(HomePanelTest, ALevelWithoutAPreviewEnemyShowsNoModels) {
  WaveArchetypeSO noGroups, emptyGroup, unknownType;
  emptyGroup.groups = {{}};
  unknownType.groups = {{1, 0, 0.2f, 1, {{static_cast<EnemyType>(50), 1}}}};
  LevelDataSO noWaves = CurrentLevel(), nullWave = noWaves, noGroup = noWaves, noEntry = noWaves,
              noTemplate = noWaves;
  noWaves.waves.clear();
  nullWave.waves = {{nullptr, 3}};
  noGroup.waves = {{&noGroups, 3}};
  noEntry.waves = {{&emptyGroup, 3}};
  noTemplate.waves = {{&unknownType, 3}};
  const std::pair<const char*, const LevelDataSO*> cases[] = {{"no level", nullptr},
                                                              {"no waves", &noWaves},
                                                              {"no wave template", &nullWave},
                                                              {"no group", &noGroup},
                                                              {"a group without entries", &noEntry},
                                                              {"no template of that type", &noTemplate}};
  const auto gameLevel = home->sources.currentLevel;
  for (auto [what, level] : cases) {
    SCOPED_TRACE(what);
    home->sources.currentLevel = gameLevel;
    Show(0);  // the real level's preview first
    battle->RunGameSeconds(0.6f);
    ASSERT_GT(ShownModels(), 0);
    home->sources.currentLevel = [level] { return level; };
    Show(0);
    battle->RunGameSeconds(0.6f);
    EXPECT_EQ(Models().size(), 0u);
  }
}

TEST_F(HomePanelTest, WithRewardsFlyingTheLevelBlockAndThePreviewComeLater) {
  struct Case {
    bool delay;
    float levelAt, previewAt;
  } const cases[] = {{false, 0.2f, 0.4f}, {true, 1.0f, 1.2f}};
  const CanvasGroup& levelBlock = *home->levelHolder.get()->gameObject().GetComponent<CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay ? "with delay" : "without");
    Show(0);
    home->PlayInAnimation(c.delay);
    battle->RunGameSeconds(c.levelAt - 0.05f);
    EXPECT_EQ(levelBlock.alpha, 0);
    battle->RunGameSeconds(c.previewAt - c.levelAt);  // 0.05 s before the preview
    EXPECT_GT(levelBlock.alpha, 0);
    EXPECT_EQ(ShownModels(), 0);
    battle->RunGameSeconds(0.1f);
    EXPECT_GT(ShownModels(), 0);
    battle->RunGameSeconds(1);
    EXPECT_FALSE(home->animating());
    EXPECT_FLOAT_EQ(home->levelHolder.get()->anchoredPosition().y, HomePanel::kLevelShownY);
    EXPECT_FLOAT_EQ(home->upgradeWallHolder.get()->anchoredPosition().y, HomePanel::kWallCardShownY);
  }
}

// The screen stops taking touches when the battle starts, before it has slid
// away, so a second quick tap on the battle button reaches nothing.
TEST_F(HomePanelTest, ASecondTapWhileTheScreenSlidesOutStartsNoSecondBattle) {
  int presses = 0;
  Named("BattleButton").GetComponent<FeedbackButton>()->onClick.Subscribe([&] { ++presses; });
  const Vec2 button = ScreenCentre("BattleButton");
  pointer.Tap(button).Wait(3).Tap(button);
  battle->RunFrames(2);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(home->IsOpen());
  EXPECT_TRUE(home->gameObject().activeSelf()) << "still sliding out";
  EXPECT_FALSE(home->canvasGroup->blocksRaycasts);
  battle->RunFrames(4);
  EXPECT_EQ(presses, 1) << "the second tap reached the button";
  battle->RunGameSeconds(1);
  EXPECT_FALSE(battle->game().gameFlowStateMachine()->IsIn<IMenu>());
  EXPECT_FALSE(home->gameObject().activeSelf());
  EXPECT_EQ(ShownModels(), 0);
}

}  // namespace
}  // namespace pg
