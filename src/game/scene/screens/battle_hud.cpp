/*
 * Builds the battle view's HUD: the enemy counter, the wave banner, the top panel and the health
 * bar on the wall. The builders create a panel, lay out its child widgets and store pointers to
 * them in the panel's fields. Game state is not read while building; the callbacks fetch the
 * controllers when they are called. The wall must already be in the tree under parts.root, because
 * AddWallHealth looks for it once.
 */
#include <optional>

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/content/level_data.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/scene/screens_scene.h"
#include "game/screens/battle_content_panel.h"
#include "game/screens/screen_widgets.h"
#include "game/screens/top_panel.h"
#include "game/screens/wall_health_panel.h"
#include "game/ui/background.h"

namespace pg {
namespace {

namespace style = screen_style;

// Canvas units. The battle view shows the field under the HUD: nothing here takes
// presses. The enemy counter mirrors the coin counter at the left edge, level with
// the in-game header's wave pill; the wave banner sits over the upper field.
constexpr Vec2 kEnemyCounterSize{228, 120};
// The position is that of the centre, so half the width is added: 24 + 114 = 138 leaves a margin
// of 24 at the left edge. Vertically the counter covers 270 to 390 below the top.
constexpr Vec2 kEnemyCounterAt{24 + kEnemyCounterSize.x / 2, -330};  // from the top-left corner
constexpr Vec2 kWaveBannerSize{1160, 170};
// Also a centre: with a height of 170 the banner covers 675 to 845 below the top.
constexpr float kWaveBannerY = -760;  // from the top edge
constexpr Color kBannerFill{0.98f, 0.72f, 0.16f, 0.97f};
constexpr Vec2 kWallBarSize{640, 72};
constexpr float kWallIconSize = 112;
constexpr float kWallTextSize = 56;
constexpr Color kBarBack{0.08f, 0.10f, 0.18f, 0.85f};
constexpr Color kBarWhite{1, 1, 1, 1};
constexpr Color kBarColour{0.90f, 0.26f, 0.22f, 1};
// Below the wall's line, on its stones.
constexpr Vec3 kBarOnTheWall{0, -0.1f, 0};

// Handed to the panel as a function, so it reads the level that is current when it is called. No
// value means no level or no wave, which is not the same as a wave of 0 enemies.
std::optional<int> FirstWaveEnemies() {
  const LevelController* levels = LevelController::Instance();
  // A scene without content has no levels: no count, and no error for asking.
  const LevelDataSO* level = levels && !levels->levels.empty() ? levels->GetCurrentLevel() : nullptr;
  if (!level || level->Waves().empty()) return std::nullopt;
  return level->Waves().front().totalEnemies;
}

void AddBattleContent(ScreenParts& parts) {
  Scene& scene = parts.scene;
  BattleContentPanel& hud = AddPanelObject<BattleContentPanel>(parts, "BattleContentPanel");
  GameObject& panel = hud.gameObject();

  Background& counter = UiBackingPanel(scene, panel, "EnemyCounter", Anchor::Point({0, 1}), kEnemyCounterSize,
                                       kEnemyCounterAt, style::kPanel);
  UiSprite(scene, counter.gameObject(), "EnemyIcon", "ui_enemy_icon", Anchor::Point({0, 0.5f}), {92, 92},
           {58, 0});
  // The icon covers 12 to 104 of the pill's 228 units and this label 108 to 218.
  hud.enemyNumberText = &UiLabel(scene, counter.gameObject(), "EnemyNumber", "0", style::kBodySize,
                                 Anchor::Point({0, 0.5f}), {110, kEnemyCounterSize.y}, {163, 0});

  Background& banner = UiBackingPanel(scene, panel, "WaveInfo", Anchor::Top(), kWaveBannerSize,
                                      {0, kWaveBannerY}, kBannerFill);
  banner.SetEnableShadow(true);
  banner.SetShadowSize(14);
  banner.SetShadowColor({0, 0, 0, 0.35f});
  hud.waveInfoText = &UiLabel(scene, banner.gameObject(), "Text", "", style::kTitleSize, Anchor::Fill(), {},
                              {}, style::kTextDark);
  hud.waveInfoText->gameObject().GetComponent<RectTransform>()->Stretch();
  hud.waveInfoGO = &banner.gameObject();
  // Starts hidden; waveInfoGO is the panel's handle for showing it.
  banner.gameObject().SetActive(false);

  hud.resetShareCompleted = [] {
    if (GameController* game = GameController::Instance()) game->percentCompleted = 0;
  };
  hud.firstWaveEnemies = FirstWaveEnemies;
}

UiSlider& AddBar(Scene& scene, GameObject& parent, const char* name, Color fill) {
  RectTransform& box = UiFill(scene, parent, name);
  UiSlider& slider = box.gameObject().AddComponent<UiSlider>();
  slider.interactable = false;
  Background& fillPanel = UiBackingPanel(scene, box.gameObject(), "Fill", Anchor::Fill(), {}, {}, fill);
  fillPanel.SetRadiusUniform(kWallBarSize.y / 2);
  fillPanel.SetEnableOutline(false);
  RectTransform& fillRect = *fillPanel.gameObject().GetComponent<RectTransform>();
  // With a zero size delta the fill is exactly as large as the span of its anchors.
  fillRect.SetSizeDelta({});
  slider.fillRect = &fillRect;
  // Full at the start, set without telling listeners.
  slider.SetValueWithoutNotify(1);
  return slider;
}

void AddWallHealth(ScreenParts& parts) {
  Scene& scene = parts.scene;
  WallHealthPanel& wall = AddPanelObject<WallHealthPanel>(parts, "WallHealthPanel");
  GameObject& panel = wall.gameObject();

  RectTransform& follower = UiBox(scene, panel, "OnTheFence", Anchor::Centre(), kWallBarSize);
  wall.follower = &follower;
  Background& back = UiBackingPanel(scene, follower.gameObject(), "Back", Anchor::Fill(), {}, {}, kBarBack);
  // Negative insets let the back stand out 6 units on each side. Its radius grows by the same 6,
  // from 36 to 42, which keeps the rim even around the ends.
  back.gameObject().GetComponent<RectTransform>()->Stretch(-6, -6, -6, -6);
  back.SetRadiusUniform(kWallBarSize.y / 2 + 6);
  back.SetOutlineUniform(6);
  // White before coloured: a later sibling is drawn on top, so the white bar shows only where it
  // is longer than the coloured one.
  wall.whiteBar = &AddBar(scene, follower.gameObject(), "WhiteBar", kBarWhite);
  wall.colouredBar = &AddBar(scene, follower.gameObject(), "ColouredBar", kBarColour);
  wall.healthText = &UiLabel(scene, follower.gameObject(), "Health", "0", kWallTextSize, Anchor::Fill(), {});
  wall.healthText->gameObject().GetComponent<RectTransform>()->Stretch();
  UiImage& icon = UiSprite(scene, follower.gameObject(), "WallIcon", "ui_wall_icon", Anchor::Point({0, 0.5f}),
                           {kWallIconSize, kWallIconSize}, {-8, 0});
  wall.healthIcon = &icon.gameObject();

  // The anchor is a child of the wall's object, so it moves with the wall. Without a wall,
  // fenceTransform is not assigned here.
  if (auto* controller = parts.root.GetComponentInChildren<WallController>(true)) {
    GameObject& anchor = scene.CreateObject("HealthBarAnchor", &controller->gameObject());
    anchor.transform().SetLocalPosition(kBarOnTheWall);
    wall.fenceTransform = &anchor;
  }
}

}  // namespace

void AddBattleHud(ScreenParts& parts) {
  AddBattleContent(parts);
  AddPanelObject<TopPanel>(parts, "TopPanel");
  AddWallHealth(parts);
}

}  // namespace pg
