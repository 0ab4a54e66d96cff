// The battle-over rewards screen: the result ribbon at the top, the chest in the
// middle with the progress bar below it, then the loot rows and the continue
// button. Positions are canvas units from the screen's centre (the title block
// starts there and moves up to its target).
#include <array>

#include "engine/anim/animator.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/content/anim_assets.h"
#include "game/content/content_database.h"
#include "game/effects/animation_trigger.h"
#include "game/flow/game_controller.h"
#include "game/scene/screens_scene.h"
#include "game/screens/battle_over_reward_ui_item.h"
#include "game/screens/battle_over_rewards_panel.h"
#include "game/screens/screen_effect.h"
#include "game/screens/screen_widgets.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"
#include "game/vfx/battle_over_reward_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

using namespace screen_style;

constexpr Color kRibbon{0.86f, 0.24f, 0.22f, 1};
constexpr Color kRibbonEdge{0.62f, 0.14f, 0.14f, 1};
constexpr Color kWinTint{0.12f, 0.34f, 0.62f, 0.6f};
constexpr Color kLoseTint{0.16f, 0.18f, 0.26f, 0.6f};
constexpr Color kBarBack{0.06f, 0.09f, 0.18f, 1};
constexpr Color kBarFill{0.99f, 0.76f, 0.18f, 1};
constexpr Color kMarkerDim{0.45f, 0.50f, 0.62f, 1};
constexpr Color kMarkerLit{0.30f, 0.78f, 0.33f, 1};
// A fifth is 830 / 5 = 166, so markers 84 wide keep 82 units between them.
constexpr float kBarWidth = 830;  // the checkpoints sit at its fifths
// World point the reward icons burst from: below the middle of the view, so they
// hop up around the chest.
constexpr Vec3 kRewardsSpawn{0, -2, 0};

// Adds a new component on each call, so use it once per object. An alpha of 0 makes the object and
// its children invisible but leaves them active, unlike SetActive(false), which this screen uses
// for the chest, the showers and the loot rows.
CanvasGroup& Group(GameObject& object, float alpha = 1) {
  CanvasGroup& group = object.AddComponent<CanvasGroup>();
  group.alpha = alpha;
  return group;
}

UiImage& Tint(Scene& scene, GameObject& parent, std::string_view name, Color color) {
  UiImage& image = UiFill(scene, parent, name).gameObject().AddComponent<UiImage>();
  image.color = color;
  // These layers cover the whole screen, so they must not catch presses meant for the continue
  // button.
  image.raycastTarget = false;
  return image;
}

// A shower of small pieces from above the top edge down through the screen.
ScreenEffect& Shower(Scene& scene, GameObject& parent, std::string_view name, bool confetti) {
  GameObject& object = UiFill(scene, parent, name).gameObject();
  ScreenEffect& effect = object.AddComponent<ScreenEffect>();
  effect.shower = true;
  // Both kinds fall the same distance, so the shorter time is what makes rain drop more than twice
  // as fast as confetti.
  effect.duration = confetti ? 2.6f : 1.1f;
  // Pieces start 40 to 800 above the top edge, so after the fall they are 2300 to 3060 below it. A
  // shorter fall could leave the highest pieces in view on a tall screen.
  effect.fallDistance = 3100;
  constexpr std::array<Color, 4> kConfetti{{{0.99f, 0.76f, 0.18f, 1},
                                            {0.30f, 0.78f, 0.33f, 1},
                                            {0.22f, 0.55f, 0.95f, 1},
                                            {0.90f, 0.28f, 0.24f, 1}}};
  for (int i = 0; i < 16; ++i) {
    // Steps of 80 spread the 16 pieces from -600 to 600, and the extra 0, 17 or 34 breaks the even
    // spacing. Piece 4 lands at -600 + 320 + 17 = -263.
    const float x = -600 + 80 * static_cast<float>(i) + (i % 3) * 17.0f;
    // The five start heights repeat out of step with the three side shifts, so no simple row
    // pattern shows. Piece 4 is in the highest row, at 40 + 760 = 800.
    const float y = 40 + 190 * static_cast<float>(i % 5);
    const Vec2 size = confetti ? Vec2{26, 40} : Vec2{8, 70};
    UiImage& piece = UiSprite(scene, object, "Piece", "", Anchor::Top(), size, {x, y});
    // Confetti cycles through the four colours, so each is used four times; piece 5 gets entry 1.
    // Rain has one pale, partly clear colour.
    piece.color =
        confetti ? kConfetti[static_cast<size_t>(i) % kConfetti.size()] : Color{0.65f, 0.80f, 1, 0.7f};
  }
  // Switched off after its pieces are made, so the whole shower stays out of sight until the
  // object is activated.
  object.SetActive(false);
  return effect;
}

// A burst of sparks around a point, popping out and back once.
ScreenEffect& Burst(Scene& scene, GameObject& parent, std::string_view name, Vec2 size, float spread) {
  GameObject& object = UiBox(scene, parent, name, Anchor::Centre(), size).gameObject();
  ScreenEffect& effect = object.AddComponent<ScreenEffect>();
  // Directions in units of `spread`. With 420 the first spark stands at (-420, 84), with 70 at
  // (-70, 14), so one table serves both the title and the small markers. The box size does not
  // limit the sparks; they may stand outside it.
  const std::array<Vec2, 6> at{{{-1, 0.2f}, {1, 0.3f}, {-0.6f, 0.9f}, {0.7f, -0.8f}, {0, 1}, {-0.4f, -0.9f}}};
  for (Vec2 p : at) {
    UiImage& spark = UiSprite(scene, object, "Spark", "fx_spark", Anchor::Centre(), {70, 70}, p * spread);
    // Sparks start at zero width and height and so cannot be seen before the effect scales them
    // up. This is why a burst, unlike a shower, can stay active from the start.
    spark.transform().SetLocalScale({0, 0, 1});
  }
  return effect;
}

void AddTitle(Scene& scene, GameObject& panel, BattleOverRewardsPanel& screen) {
  GameObject& title = UiBox(scene, panel, "TitlePanel", Anchor::Centre(), {1320, 480}).gameObject();
  screen.titlePanel = &Group(title);
  // The target is an empty box of the title's own size and anchor, and serves purely as a
  // position. To change where the title ends up, move this box; the title itself starts at the
  // centre.
  screen.titleEndTargetPosition =
      &UiBox(scene, panel, "TitleEndTarget", Anchor::Centre(), {1320, 480}, {0, 1000});

  screen.battleText =
      &UiLabel(scene, title, "BattleText", "BATTLE", kBodySize, Anchor::Centre(), {800, 90}, {0, 170});
  // The edges are made before the main ribbon so that they come earlier among the title's
  // children. Each spans 370 to 570 from the centre while the ribbon ends at 450, so 80 units lie
  // under the ribbon and 120 stick out. Sitting 30 lower, they also reach 10 units below it.
  Background& left =
      UiPanel(scene, title, "RibbonLeftEdge", Anchor::Centre(), {200, 150}, {-470, -30}, kRibbonEdge);
  Background& right =
      UiPanel(scene, title, "RibbonRightEdge", Anchor::Centre(), {200, 150}, {470, -30}, kRibbonEdge);
  Background& ribbon = UiPanel(scene, title, "RibbonMain", Anchor::Centre(), {900, 190}, {0, 0}, kRibbon);
  screen.ribbonLeftEdge = &left.gameObject();
  screen.ribbonRightEdge = &right.gameObject();
  screen.ribbonMain = &ribbon.gameObject();
  screen.winConditionText = &UiLabel(scene, title, "WinConditionText", "SUCCESSFUL", kTitleSize,
                                     Anchor::Centre(), {860, 150}, {0, 0});
  screen.levelText =
      &UiLabel(scene, title, "LevelText", "LEVEL 1", kBodySize, Anchor::Centre(), {800, 90}, {0, -170});
  screen.sparkParticle = &Burst(scene, title, "Sparks", {900, 300}, 420);
}

void AddChest(ScreenParts& parts, GameObject& panel, BattleOverRewardsPanel& screen) {
  Scene& scene = parts.scene;
  GameObject& chestPanel =
      UiBox(scene, panel, "ChestPanel", Anchor::Centre(), {600, 540}, {0, 200}).gameObject();
  // The outer panel holds the place on the screen and is switched on and off as a whole. The inner
  // object carries the animator, so the chest can be animated without touching the panel's
  // position.
  GameObject& chest = UiBox(scene, chestPanel, "Chest", Anchor::Centre(), {560, 510}).gameObject();
  screen.chestImage = &UiSprite(scene, chest, "Closed", "chest_0_closed", Anchor::Fill(), {});
  screen.chestImageOpened = &UiSprite(scene, chest, "Opened", "chest_0_open", Anchor::Fill(), {});
  // Closed and opened pictures fill the same box, and the opened one has its own switch.
  // Activating the chest panel therefore shows the closed chest alone.
  screen.chestImageOpened->gameObject().SetActive(false);
  screen.animationTrigger = &chest.AddComponent<AnimationTrigger>();
  Animator& animator = chest.AddComponent<Animator>();
  // Content may be absent, or may hold no controller called "chest". The animator is then left
  // without one and the rest of the screen is still built.
  if (const AnimControllerAsset* asset =
          parts.content ? parts.content->Find<AnimControllerAsset>("chest") : nullptr)
    animator.SetController(asset->controller);
  screen.chestAnimator = &animator;
  screen.chestPanel = &chestPanel;
  chestPanel.SetActive(false);
}

void AddProgress(Scene& scene, GameObject& panel, BattleOverRewardsPanel& screen) {
  // This panel covers -400 to -100 and the loot panel -575 to -105, so they share the same part of
  // the screen. Both start at alpha 0; showing them together would draw one over the other.
  GameObject& progress =
      UiBox(scene, panel, "ProgressPanel", Anchor::Centre(), {1000, 300}, {0, -250}).gameObject();
  screen.progressPanel = &Group(progress, 0);

  // The back is a sibling of the bar, 40 wider and 34 higher, which gives a rim of 20 at the ends
  // and 17 above and below. Keeping it apart leaves the bar's own width at exactly kBarWidth for
  // the slider and the checkpoints.
  UiPanel(scene, progress, "BarBack", Anchor::Centre(), {kBarWidth + 40, 90}, {0, 0}, kBarBack);
  RectTransform& bar = UiBox(scene, progress, "Bar", Anchor::Centre(), {kBarWidth, 56});
  RectTransform& fill = UiBox(scene, bar.gameObject(), "Fill", Anchor::Fill(), {});
  fill.Stretch();
  UiImage& fillImage = fill.gameObject().AddComponent<UiImage>();
  fillImage.color = kBarFill;
  fillImage.raycastTarget = false;
  UiSlider& slider = bar.gameObject().AddComponent<UiSlider>();
  slider.fillRect = &fill;
  slider.interactable = false;
  screen.chestSlider = &slider;

  // The count comes from the panel's own array, so every slot is filled. The markers are all
  // created at the bar's centre; spreading them out is not done here.
  for (size_t i = 0; i < screen.checkPoints.size(); ++i) {
    // The lit marker is the checkpoint's own face; its first child, the unreached
    // marker, covers it until the bar gets there.
    Background& point =
        UiPanel(scene, bar.gameObject(), "CheckPoint", Anchor::Centre(), {84, 84}, {}, kMarkerLit);
    // Half of the marker's 84, which makes it a disc. The cover below needs the same radius, or
    // the lit colour would show at its rim.
    point.SetRadiusUniform(42);
    Background& unreached =
        UiPanel(scene, point.gameObject(), "Unreached", Anchor::Fill(), {}, {}, kMarkerDim);
    unreached.SetRadiusUniform(42);
    unreached.gameObject().GetComponent<RectTransform>()->Stretch();
    // Added after the cover on purpose: the cover has to stay the marker's first child.
    Burst(scene, point.gameObject(), "Burst", {84, 84}, 70);
    screen.checkPoints[i] = point.gameObject().GetComponent<RectTransform>();
  }
  screen.chestSliderProgress =
      &UiLabel(scene, progress, "Percent", "0%", kBodySize, Anchor::Centre(), {400, 90}, {0, -110});
}

// One loot row: the reward's icon over its amount.
GameObject& RewardRow(Scene& scene, GameObject& parent, bool asTemplate) {
  // A template is created by name alone, so `parent` has no effect when `asTemplate` is true. Both
  // kinds are built by the same code, so rows made from the template match the ready ones.
  GameObject& row = asTemplate ? scene.CreateTemplate("RewardRow") : scene.CreateObject("RewardRow", &parent);
  RectTransform& rect = row.AddComponent<RectTransform>();
  // No position is set, because the layout group on the parent places the rows.
  rect.SetSizeDelta({230, 290});
  UiPanel(scene, row, "Back", Anchor::Fill(), {}, {}, {0.20f, 0.29f, 0.50f, 1})
      .gameObject()
      .GetComponent<RectTransform>()
      ->Stretch();
  BattleOverRewardUIItem& item = row.AddComponent<BattleOverRewardUIItem>();
  item.itemIcon = &UiSprite(scene, row, "Icon", "", Anchor::Top(), {170, 170}, {0, -110});
  item.itemAmount = &UiLabel(scene, row, "Amount", "0", kBodySize, Anchor::Bottom(), {210, 80}, {0, 55});
  // Rows start hidden, including the ready ones, so an unused row shows no empty frame.
  row.SetActive(false);
  return row;
}

void AddLoot(Scene& scene, GameObject& panel, BattleOverRewardsPanel& screen) {
  GameObject& loot = UiBox(scene, panel, "LootPanel", Anchor::Centre(), {1120, 470}, {0, -340}).gameObject();
  screen.lootPanel = &Group(loot, 0);
  UiPanel(scene, loot, "Back", Anchor::Fill(), {}).gameObject().GetComponent<RectTransform>()->Stretch();
  UiLabel(scene, loot, "Title", "REWARDS", kBodySize, Anchor::Top(), {800, 90}, {0, -65});
  RectTransform& rows = UiBox(scene, loot, "Rewards", Anchor::Centre(), {1040, 300}, {0, -40});
  // Four rows of 230 with three gaps of 24 take 992 of the 1040 units, leaving 24 at each end. A
  // fifth row would need 1246 and no longer fit at this size.
  HorizontalLayoutGroup& layout = rows.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = 24;
  layout.childAlignment = ChildAlignment::MiddleCenter;
  screen.rewardsGO = &rows.gameObject();
  // Gold and the most cards a chest spreads its pieces over.
  for (int i = 0; i < 4; ++i)
    screen.rewardItems.emplace_back(
        RewardRow(scene, rows.gameObject(), false).GetComponent<BattleOverRewardUIItem>());
  // Kept beside the ready rows as the source for further ones.
  screen.rewardUIItemPrefab = &RewardRow(scene, rows.gameObject(), true);
}

void AddContinue(Scene& scene, GameObject& panel, BattleOverRewardsPanel& screen) {
  GameObject& group = UiBox(scene, panel, "NextButton", Anchor::Bottom(), {680, 210}, {0, 560}).gameObject();
  // The fade is on a wrapper that the button fills, so its face and caption appear together and
  // the button's own components are left alone.
  screen.nextButton = &Group(group, 0);
  screen.continueBtn = &UiButton(scene, group, "ContinueButton", "CONTINUE", Anchor::Fill(), {});
  screen.continueBtn->gameObject().GetComponent<RectTransform>()->Stretch();
}

}  // namespace

void AddRewardsScreen(ScreenParts& parts) {
  Scene& scene = parts.scene;
  BattleOverRewardsPanel& screen = AddPanelObject<BattleOverRewardsPanel>(parts, "BattleOverRewardsPanel");
  GameObject& panel = screen.gameObject();

  // The shade's own alpha is 0.6 and the group multiplies it, so even a fully faded-in group
  // leaves 40 percent of the view behind it visible.
  GameObject& dim = UiFill(scene, panel, "PreScreenBackground").gameObject();
  screen.preScreenBackground = &Group(dim, 0);
  Tint(scene, dim, "Shade", {0.02f, 0.03f, 0.08f, 0.6f});
  // Win and lose tints are both built and both start invisible, so the result need not be known
  // when the scene is made.
  screen.winBackgroundGroup = &Group(Tint(scene, panel, "WinBackground", kWinTint).gameObject(), 0);
  screen.loseBackgroundGroup = &Group(Tint(scene, panel, "LoseBackground", kLoseTint).gameObject(), 0);
  screen.rainParticle = &Shower(scene, panel, "Rain", false);
  screen.coffetiParicle = &Shower(scene, panel, "Confetti", true);

  // Backgrounds and showers are already in place at this point, so the title, chest, bar, loot and
  // button come after them among the panel's children.
  AddTitle(scene, panel, screen);
  AddChest(parts, panel, screen);
  AddProgress(scene, panel, screen);
  AddLoot(scene, panel, screen);
  AddContinue(scene, panel, screen);
  screen.goldSprite = "icon_gold";

  // The spawn point belongs to the scene root, not the panel, because it is set in world units and
  // must not depend on the canvas layout.
  GameObject& spawn = scene.CreateObject("RewardsSpawnLocation", &parts.root);
  spawn.transform().SetPosition(kRewardsSpawn);
  screen.rewardsSpawnLocation = &spawn;

  // Without a GameController the index falls back to 0, the same value as for the first level, so
  // a caller cannot tell the two apart.
  screen.currentLevelIndex = [] {
    const GameController* game = GameController::Instance();
    return game ? game->currentLevelIndex : 0;
  };
  screen.returnToMainMenu = [] {
    if (GameController* game = GameController::Instance()) game->ReturnToMainMenu();
  };
  // Takes a particle from the pool, sets it up, and returns its object. The result is an empty Ref
  // when there is no pool or the pool yields nothing, so callers have to check it before use.
  screen.spawnRewardIcon = [](RewardType type, const std::string& icon, Vec2 at) -> Ref<GameObject> {
    VFXElementPool* pool = VFXElementPool::instance();
    BattleOverRewardParticle* particle = pool ? pool->Get<BattleOverRewardParticle>() : nullptr;
    if (!particle) return {};
    particle->Init(1, at, type, icon);
    return &particle->gameObject();
  };
}

}  // namespace pg
