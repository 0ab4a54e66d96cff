/*
 * Builds the home screen's object tree under one panel and hands its working parts to HomePanel.
 * AddHomeScreen creates the panel, gives it callbacks that reach the game, level and wall
 * controllers, then runs three builders that add widgets and store their addresses in the panel's
 * fields. The builders share nothing but that panel and the scene they build into, so the panel is
 * where the pieces meet. Controllers are looked up when a callback runs, not while the screen is
 * being built.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/scene/screens_scene.h"
#include "game/screens/home_panel.h"
#include "game/screens/screen_anchored_object.h"
#include "game/screens/screen_widgets.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"

namespace pg {
namespace {

namespace style = screen_style;

constexpr Color kGoldText{1, 0.84f, 0.30f, 1};
constexpr Color kHpText{0.62f, 0.85f, 1, 1};
constexpr Color kNextHpText{0.55f, 0.95f, 0.45f, 1};

// World units: the preview's size and where the extra models of a group stand
// around the first one.
constexpr float kPreviewScale = 1.5f;
// Offsets are local to PositionsParent, so the stage's scale applies to them too. For the first
// entry, x is -1.35 * 1.5 = -2.025 and y is (-0.9 + 0.35) * 1.5 = -0.825, measured from the
// stage's origin.
constexpr Vec3 kGroupPositions[] = {{-1.35f, 0.35f, 0}, {1.35f, 0.35f, 0}};

// The lambdas capture nothing and ask for the controller on each call, so the screen can be built
// before a controller exists and holds no pointer that outlives one. Each has a fallback for a
// missing controller: do nothing, zero, an empty string or null.
HomeScreenSources GameSources() {
  HomeScreenSources s;
  s.startBattle = [] {
    if (GameController* game = GameController::Instance()) game->StartBattle();
  };
  s.levelProgress = [] {
    const GameController* game = GameController::Instance();
    return game ? game->currentLevelProgressPercentage : 0.0f;
  };
  s.currentLevel = []() -> const LevelDataSO* {
    const LevelController* levels = LevelController::Instance();
    // A scene without content has no levels: nothing to preview, nothing to report.
    return levels && !levels->levels.empty() ? levels->GetCurrentLevel() : nullptr;
  };
  s.wallLevel = [] {
    const WallController* wall = WallController::Instance();
    return wall ? wall->GetWallLevel() : 0;
  };
  // The level comes from the caller and is passed on unchecked, so its range is a matter between
  // the caller and WallController.
  s.wallUpgradeCost = [](int level) {
    const WallController* wall = WallController::Instance();
    return wall ? wall->GetWallUpgradeCost(level) : 0;
  };
  s.wallHPString = [](int level) {
    const WallController* wall = WallController::Instance();
    return wall ? wall->GetWallHPString(level) : std::string();
  };
  // This hands out the address of an event stored inside the controller. The caller must test it
  // for null and must not keep using it after that controller is gone.
  s.wallUpgraded = []() -> Event<>* {
    WallController* wall = WallController::Instance();
    return wall ? &wall->onWallUpgrade : nullptr;
  };
  return s;
}

// A holder the in- and out-animations slide: its anchored Y is animated from a
// zero-size base, so the base picks where the holder's rest and hidden places are.
RectTransform& SlidingHolder(Scene& scene, GameObject& panel, std::string_view name, Anchor base, Vec2 at,
                             Vec2 size) {
  // The outer box has no size, so it is just a point on the screen, and the holder is centred on
  // it. An anchored Y of 0 on the returned holder therefore means "at rest", whatever edge the
  // base is tied to. Moving the rest place means changing `at`, not the animation.
  RectTransform& area = UiBox(scene, panel, std::string(name) + "Area", base, {}, at);
  return UiBox(scene, area.gameObject(), name, Anchor::Centre(), size);
}

// "Level 3", the bar and its percentage.
void AddLevelBlock(Scene& scene, GameObject& panel, HomePanel& home) {
  RectTransform& holder = SlidingHolder(scene, panel, "LevelHolder", Anchor::Top(), {0, -700}, {1100, 360});
  GameObject& block = holder.gameObject();
  // The group sits on the holder itself, so one alpha value covers the frame, the text and the bar
  // together.
  block.AddComponent<CanvasGroup>();
  home.levelHolder = &holder;
  UiPanel(scene, block, "Frame", Anchor::Fill(), {}).gameObject().GetComponent<RectTransform>()->Stretch();
  home.levelText = &UiLabel(scene, block, "LevelText", "Level 1", style::kTitleSize, Anchor::Point({0.5f, 1}),
                            {1000, 130}, {0, -100});

  RectTransform& bar = UiBox(scene, block, "ProgressSlider", Anchor::Point({0.5f, 0}), {900, 90}, {0, 105});
  Background& back = UiPanel(scene, bar.gameObject(), "Back", Anchor::Fill(), {}, {}, style::kBarBack);
  // Half of the bar's height of 90, which makes the ends full half circles.
  back.SetRadiusUniform(45);
  back.gameObject().GetComponent<RectTransform>()->Stretch();
  RectTransform& fill = UiBox(scene, bar.gameObject(), "Fill", Anchor::Fill(), {});
  // An inset of 8 on every side leaves a fill 90 - 16 = 74 high, hence the radius of 37 below.
  // Change the inset and the radius together.
  fill.Stretch(8, 8, 8, 8);
  Background& fillFace = fill.gameObject().AddComponent<Background>();
  fillFace.SetRadiusUniform(37);
  fillFace.SetFillColor(style::kButtonYellow);
  UiSlider& slider = bar.gameObject().AddComponent<UiSlider>();
  slider.fillRect = &fill;
  // The bar only shows progress; the player cannot drag it.
  slider.interactable = false;
  home.progressSlider = &slider;
  home.progressText =
      &UiLabel(scene, bar.gameObject(), "ProgressText", "0%", style::kSmallSize, Anchor::Fill(), {});
  home.progressText->gameObject().GetComponent<RectTransform>()->Stretch();
}

// The card: wall level, hit points now and after the upgrade, the priced button.
void AddWallCard(Scene& scene, GameObject& panel, HomePanel& home) {
  // Above the navigation bar and its deck strip.
  RectTransform& holder = SlidingHolder(scene, panel, "UpgradeWallHolder", Anchor::Bottom(), {0, 240}, {1160, 400});
  // The holder is 400 high and centred 240 above the bottom edge, so the card covers 40 to 440 at
  // rest and leaves the lowest 40 units free.
  GameObject& card = holder.gameObject();
  home.upgradeWallHolder = &holder;
  UiPanel(scene, card, "Frame", Anchor::Fill(), {}).gameObject().GetComponent<RectTransform>()->Stretch();

  UiSprite(scene, card, "WallIcon", "wall_chunk_1", Anchor::Point({0, 0.5f}), {220, 220}, {160, 0});
  UiText& title = UiLabel(scene, card, "WallTitle", "WALL", style::kBodySize, Anchor::Point({0, 1}),
                          {300, 90}, {440, -90});
  title.align = TextAlign::Left;
  home.wallLevelText = &UiLabel(scene, card, "WallLevelText", "Lvl 1", style::kBodySize,
                                Anchor::Point({0, 1}), {200, 90}, {640, -90}, kGoldText);
  home.wallLevelText->align = TextAlign::Left;

  // The box starts at 340 - 50 = 290, the same left edge as the title's 440 - 150 = 290. With both
  // aligned left, the two rows line up.
  UiText& hp = UiLabel(scene, card, "HPLabel", "HP", style::kSmallSize, Anchor::Point({0, 0}), {100, 80},
                       {340, 120}, kHpText);
  hp.align = TextAlign::Left;
  home.wallCurrentHPText = &UiLabel(scene, card, "WallCurrentHPText", "0", style::kBodySize,
                                    Anchor::Point({0, 0}), {200, 90}, {490, 120});
  UiSprite(scene, card, "Arrow", "ui_arrow_right", Anchor::Point({0, 0}), {60, 60}, {610, 120});
  home.wallNextHPText = &UiLabel(scene, card, "WallNextHPText", "0", style::kBodySize, Anchor::Point({0, 0}),
                                 {200, 90}, {730, 120}, kNextHpText);

  // The button gets an empty label of its own because it needs two lines. Caption and price are
  // added as children, their centres 200 - 55 - 60 = 85 apart, which leaves 5 units between boxes
  // 70 and 90 high.
  FeedbackButton& upgrade = UiButton(scene, card, "WallUpgradeButton", "", Anchor::Point({1, 0.5f}),
                                     {300, 200}, {-190, 0}, style::kButtonGreen);
  UiLabel(scene, upgrade.gameObject(), "Caption", "UPGRADE", style::kSmallSize, Anchor::Point({0.5f, 1}),
          {280, 70}, {0, -55});
  home.wallUpgradePriceText = &UiLabel(scene, upgrade.gameObject(), "WallUpgradePriceText", "",
                                       style::kBodySize, Anchor::Point({0.5f, 0}), {280, 90}, {0, 60});
  home.wallUpgradeButton = &upgrade;
  upgrade.onClick.Subscribe([] {
    if (WallController* wall = WallController::Instance()) wall->UpgradeWall();
  });
}

// The models stand in the scene, kept under the screen's preview area.
void AddEnemyPreview(ScreenParts& parts, GameObject& panel, HomePanel& home) {
  // This box draws nothing. It marks a place on the canvas for the stage, which lives under the
  // scene root instead of the panel and follows the box through its ScreenAnchoredObject.
  RectTransform& area = UiBox(parts.scene, panel, "EnemyPreviewArea", Anchor::Centre(), {900, 600}, {0, 120});
  GameObject& stage = parts.scene.CreateObject("HomeEnemyPreview", &parts.root);
  stage.transform().SetLocalScale({kPreviewScale, kPreviewScale, 1});
  stage.AddComponent<ScreenAnchoredObject>().anchor = &area;
  // Both parents hang under the stage, so models placed in either one take its scale and move with
  // the preview area.
  home.bossImageParent = &parts.scene.CreateObject("BossImageParent", &stage);
  GameObject& positions = parts.scene.CreateObject("PositionsParent", &stage);
  positions.transform().SetLocalPosition({0, -0.9f, 0});  // the models' feet, below the area's centre
  home.positionsParent = &positions;
  // The number of markers follows the table, so adding a position there is enough. The names run
  // from Position0 in table order.
  for (int i = 0; i < static_cast<int>(std::size(kGroupPositions)); ++i)
    parts.scene.CreateObject("Position" + std::to_string(i), &positions)
        .transform()
        .SetLocalPosition(kGroupPositions[i]);
}

}  // namespace

// The panel must exist first, since every builder writes into it and parents its objects to it.
void AddHomeScreen(ScreenParts& parts) {
  HomePanel& home = AddPanelObject<HomePanel>(parts, "HomePanel");
  GameObject& panel = home.gameObject();
  home.sources = GameSources();
  AddLevelBlock(parts.scene, panel, home);
  AddEnemyPreview(parts, panel, home);
  AddWallCard(parts.scene, panel, home);
}

}  // namespace pg
