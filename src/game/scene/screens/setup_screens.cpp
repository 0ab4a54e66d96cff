/*
 * Builds the screens shown around the start of a battle: the wave header, the bottom bar with
 * coins and shop prices, and two modal confirmations. One SetupScreenLinks, a set of callbacks
 * into the controllers, is made first and copied into the setup panel and both modals. The helpers
 * then create child objects, store pointers to them in the panel components and subscribe the
 * button handlers. Creation order is also drawing order. The board and the shop are looked up
 * below the root while building, so both have to be there already for the change listener and the
 * slot followers to have something to work on.
 */
#include <string>

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/content/level_data.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/scene/screens_scene.h"
#include "game/screens/building_setup_panel.h"
#include "game/screens/in_game_general_panel.h"
#include "game/screens/reset_board_panel.h"
#include "game/screens/screen_widgets.h"
#include "game/screens/start_battle_warning_panel.h"
#include "game/screens/world_point_follower.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"
#include "game/ui/simple_popup.h"

namespace pg {
namespace {

namespace style = screen_style;

// Canvas units of the portrait reference (1320 x 2868).
constexpr float kSidePad = 60;
// With the sizes below, the battle button's centre sits 70 + 210 / 2 = 175 above the bottom edge,
// which leaves exactly this padding under it. The reroll button uses the same sum, so the two line
// up as long as their heights match.
constexpr float kBottomPad = 70;
constexpr Vec2 kBattleButton{560, 210};
constexpr Vec2 kSideButton{300, 210};
constexpr float kHeaderY = -330;  // the wave pill's and the coin pill's centre, from the top edge
constexpr Vec2 kCoinPill{300, 120};
constexpr float kPriceBelowSlot = 120;  // a price label's centre below its shop slot's centre
constexpr Vec2 kTrashIcon{62, 62};      // the size of the can drawn on the trash plate
constexpr Color kDim{0.02f, 0.04f, 0.10f, 0.6f};
constexpr Color kBannerRed{0.78f, 0.16f, 0.16f, 0.95f};

// Looked up afresh on each call, so a change of level is seen without rebuilding the screens. The
// result is null without a level controller or a current level, and each caller turns that into a
// neutral value: 0 waves or no boss.
const LevelDataSO* CurrentLevel() {
  const LevelController* levels = LevelController::Instance();
  return levels ? levels->GetCurrentLevel() : nullptr;
}

// Apart from the board subscription, each callback asks for its controller's instance when it is
// called, not when the link is made. The links can therefore be built before the controllers are
// ready, and a call with no controller does nothing or returns a default.
SetupScreenLinks GameLinks(BoardController* boardInScene) {
  SetupScreenLinks links;
  links.boardHasActiveWeapon = [] {
    const BoardController* board = BoardController::Instance();
    return board && board->HasBoardActiveWeapons();
  };
  // A result of 0 is ambiguous: it is either the level at index 0 or the fallback without a game
  // controller.
  links.levelIndex = [] {
    const GameController* game = GameController::Instance();
    return game ? game->currentLevelIndex : 0;
  };
  // The fallback is -1 rather than 0, so a missing wave controller can't be mistaken for the wave
  // at index 0.
  links.waveIndex = [] {
    const EnemyWaveController* waves = EnemyWaveController::Instance();
    return waves ? waves->waveIndex : -1;
  };
  links.waveCount = [] {
    const LevelDataSO* level = CurrentLevel();
    return level ? static_cast<int>(level->Waves().size()) : 0;
  };
  links.levelIncludesBoss = [] {
    const LevelDataSO* level = CurrentLevel();
    return level && level->IncludesBoss();
  };
  links.startWave = [] {
    if (GameController* game = GameController::Instance()) game->StartWave();
  };
  links.resetBattle = [] {
    if (GameController* game = GameController::Instance()) game->ResetBattle();
  };
  links.blockPlayerInput = [](bool block) {
    if (GameController* game = GameController::Instance()) game->ToggleBlockPlayerInput(block);
  };
  Ref<BoardController> board = boardInScene;
  // This link holds the board found in the scene instead of asking for the instance, so a panel
  // can subscribe before the instance is available. If the Ref yields no board, the listener is
  // dropped without a message and no later board picks it up.
  links.subscribeBoardChanges = [board](std::function<void()> listener) {
    if (BoardController* b = board.TryGet()) b->OnBuildingInteractionAftermath.Subscribe(std::move(listener));
  };
  return links;
}

// A box placed over a world point by a follower; its anchors come from the follower.
RectTransform& WorldBox(ScreenParts& parts, GameObject& panel, const std::string& name, Vec2 size,
                        const Ref<GameObject>& target, Vec2 offset) {
  // The target may be an empty Ref: the price and trash boxes pass one when the shop or the slot
  // is absent. The box is still created, so the panel's pointers to its labels stay valid.
  RectTransform& box = UiBox(parts.scene, panel, name, Anchor::Point({0, 0}), size);
  WorldPointFollower& follower = box.gameObject().AddComponent<WorldPointFollower>();
  follower.target = target;
  follower.offset = offset;
  return box;
}

// A rounded bubble with one line of text, hidden until its popup shows it.
SimplePopup& Popup(ScreenParts& parts, GameObject& parent, const std::string& name, const std::string& text,
                   Anchor anchor, Vec2 size, Vec2 at) {
  RectTransform& holder = UiBox(parts.scene, parent, name, anchor, size, at);
  Background& bubble =
      UiPanel(parts.scene, holder.gameObject(), "Bubble", Anchor::Fill(), {}, {}, style::kPanel);
  bubble.gameObject().GetComponent<RectTransform>()->Stretch();
  // The bubble lies over other controls and the board, so it must not catch presses meant for
  // them.
  bubble.raycastTarget = false;
  UiText& label =
      UiLabel(parts.scene, bubble.gameObject(), "Text", text, style::kSmallSize, Anchor::Fill(), {});
  label.gameObject().GetComponent<RectTransform>()->Stretch();
  // The component sits on the holder while its content is the bubble below it. Hiding the bubble
  // therefore leaves the popup's own object active; putting the component on the bubble would
  // switch it off together with its content.
  SimplePopup& popup = holder.gameObject().AddComponent<SimplePopup>();
  popup.content = &bubble.gameObject();
  bubble.gameObject().SetActive(false);
  return popup;
}

// The header is a panel of its own beside the setup panel. The texts given here are placeholders
// for the component to replace through the pointers stored below.
void AddHeader(ScreenParts& parts) {
  InGameGeneralPanel& header = AddPanelObject<InGameGeneralPanel>(parts, "InGameGeneralPanel");
  GameObject& panel = header.gameObject();
  Background& pill = UiBackingPanel(parts.scene, panel, "WavePill", Anchor::Top(), {520, 130}, {0, kHeaderY});
  header.waveNumberText = &UiLabel(parts.scene, pill.gameObject(), "WaveNumber", "Wave 1/1", style::kBodySize,
                                   Anchor::Fill(), {});
  header.waveNumberText->gameObject().GetComponent<RectTransform>()->Stretch();
  // Computes the same number as the waveCount link; this panel gets no links, so a change to how
  // waves are counted has to be made in both places.
  header.levelWaveCount = [] {
    const LevelDataSO* level = CurrentLevel();
    return level ? static_cast<int>(level->Waves().size()) : 0;
  };

  // The banner's centre is 500 below the top edge and its height is 140, so it starts at 430. The
  // wave pill ends at 330 + 130 / 2 = 395, which leaves a gap of 35.
  RectTransform& bannerBox = UiBox(parts.scene, panel, "LastWaveInfo", Anchor::Top(), {900, 140}, {0, -500});
  Background& banner =
      UiPanel(parts.scene, bannerBox.gameObject(), "Banner", Anchor::Fill(), {}, {}, kBannerRed);
  banner.gameObject().GetComponent<RectTransform>()->Stretch();
  banner.raycastTarget = false;
  header.lastWaveInfoText = &UiLabel(parts.scene, banner.gameObject(), "Text", InGameGeneralPanel::kBossText,
                                     style::kBodySize, Anchor::Fill(), {});
  header.lastWaveInfoText->gameObject().GetComponent<RectTransform>()->Stretch();
  // Despite its name, this points at the canvas group, not at the object. The group is on the
  // outer box, so its alpha covers the red panel and the text together. The box starts inactive,
  // and showing the banner takes activating it as well as setting the alpha.
  header.lastWaveInfoGO = &bannerBox.gameObject().AddComponent<CanvasGroup>();
  bannerBox.gameObject().SetActive(false);
}

void AddSetupPanel(ScreenParts& parts, const SetupScreenLinks& links) {
  BuildingSetupPanel& setup = AddPanelObject<BuildingSetupPanel>(parts, "BuildingSetupPanel");
  setup.links = links;
  Scene& scene = parts.scene;
  GameObject& panel = setup.gameObject();

  // The bottom bar: battle and reroll (the board's reset is on the options strip).
  // Nothing else takes presses, so drags on the board and the shop row reach the world.
  Ref<BuildingSetupPanel> self = &setup;
  FeedbackButton& battle = UiButton(scene, panel, "BattleButton", "Battle!", Anchor::Bottom(), kBattleButton,
                                    {0, kBottomPad + kBattleButton.y / 2}, style::kButtonGreen);
  // ButtonLabel may return null, so the larger font is applied just when the button has a label.
  if (UiText* label = ButtonLabel(battle)) label->SetFontSize(style::kTitleSize);
  // The handler holds a Ref and tests it before the call instead of capturing the panel by
  // reference. The modals' buttons follow the same pattern.
  battle.onClick.Subscribe([self] {
    if (self) self->StartBattle();
  });
  setup.battleButton = &battle;

  // The centre is 60 + 300 / 2 = 210 in from the right edge. On the 1320-wide reference the button
  // spans 960 to 1260, while the centred battle button ends at 660 + 280 = 940. That leaves 20
  // units between them, so widening either one soon makes them overlap.
  FeedbackButton& reroll =
      UiButton(scene, panel, "ReRollButton", "", Anchor::Point({1, 0}), kSideButton,
               {-kSidePad - kSideButton.x / 2, kBottomPad + kSideButton.y / 2}, style::kButtonBlue);
  // The button is made with an empty caption because it carries two labels of its own: the price
  // near the bottom and the word above it. The price starts empty.
  UiLabel(scene, reroll.gameObject(), "Price", "", style::kBodySize, Anchor::Bottom(), {kSideButton.x, 90},
          {0, 60});
  UiLabel(scene, reroll.gameObject(), "Caption", "Reroll", style::kSmallSize, Anchor::Top(),
          {kSideButton.x, 70}, {0, -55});
  // Called once both labels are children of the button. Clearing the texts afterwards makes sure
  // that the list ends up empty whatever this call does to it; the reverse order would not
  // guarantee that.
  reroll.UpdateImageArray();
  reroll.targetTexts.clear();  // the price label's red and white are the screen's own
  // Rerolling goes straight to the shop instance at the time of the press, not through the links,
  // and does nothing if there is no shop.
  reroll.onClick.Subscribe([] {
    if (BuildingShopController* shop = BuildingShopController::Instance()) shop->ReRoll();
  });
  setup.reRollButton = &reroll;

  // The coin balance at the top left, level with the header's wave pill.
  Background& coins = UiBackingPanel(scene, panel, "Coins", Anchor::Point({0, 1}), kCoinPill,
                                     {kSidePad + kCoinPill.x / 2, kHeaderY});
  UiSprite(scene, coins.gameObject(), "Icon", "coin", Anchor::Point({0, 0.5f}), {96, 96}, {64, 0});
  // The amount fills what the icon leaves free. The icon spans 16 to 112 from the pill's left
  // edge; the text is 300 - 130 = 170 wide and centred at 120 + 85 = 205, so it spans 120 to 290
  // and keeps 10 clear on the right.
  setup.currencyText =
      &UiLabel(scene, coins.gameObject(), "Amount", "0", style::kBodySize, Anchor::Point({0, 0.5f}),
               {kCoinPill.x - 130, kCoinPill.y}, {120 + (kCoinPill.x - 130) / 2, 0});

  // Prices under the shop slots, the trash icon and refund over the trash.
  const BuildingShopController* shop = parts.root.GetComponentInChildren<BuildingShopController>(true);
  // The panel's array sets the number of labels, not the shop. With three labels and two slots,
  // for example, index 2 gets an empty target but still a label, so no entry of priceText is left
  // unset. The bounds check must come before the slot is read.
  for (size_t i = 0; i < setup.priceText.size(); ++i) {
    const Ref<GameObject> slot =
        shop && i < shop->pipeShopSlots.size() ? shop->pipeShopSlots[i] : Ref<GameObject>();
    RectTransform& box =
        WorldBox(parts, panel, "Price " + std::to_string(i), {300, 90}, slot, {0, -kPriceBelowSlot});
    UiText& price = box.gameObject().AddComponent<UiText>();
    price.SetFontSize(style::kBodySize);
    setup.priceText[i] = &price;
    // Prices start hidden; the box and its text share one object, so activating that object shows
    // the label.
    box.gameObject().SetActive(false);
  }
  const Ref<GameObject> trash = shop ? shop->trashSlot : Ref<GameObject>();
  // At rest the icon covers the can drawn on the trash plate; it lifts out of it.
  RectTransform& trashHolder = WorldBox(parts, panel, "Trash", kTrashIcon, trash, {});
  // The icon is a child of the box that follows the trash slot. It can be moved relative to that
  // box while the follower keeps placing the box itself.
  setup.trashIcon =
      &UiSprite(scene, trashHolder.gameObject(), "TrashIcon", "ui_trash_icon", Anchor::Centre(), kTrashIcon);
  // The refund shows where a slot shows its price.
  RectTransform& refundBox = WorldBox(parts, panel, "Refund", {220, 90}, trash, {0, -kPriceBelowSlot});
  UiText& refund = refundBox.gameObject().AddComponent<UiText>();
  refund.SetFontSize(style::kBodySize);
  setup.refundPriceText = &refund;
  refundBox.gameObject().SetActive(false);

  // The centre is 70 + 210 + 170 = 450 above the bottom edge. With a height of 130 the popup
  // starts at 385, clear of the battle button, whose top is at 280.
  setup.noWeaponsPopup = &Popup(parts, panel, "NoWeaponsPopup", "Feed a weapon with liquid first!",
                                Anchor::Bottom(), {1000, 130}, {0, kBottomPad + kBattleButton.y + 170});
  // Unlike the price boxes, this popup gets no follower; it starts at the panel's bottom-left
  // corner.
  setup.stackPopup =
      &Popup(parts, panel, "StackPopup", "Can't stack these!", Anchor::Point({0, 0}), {600, 110}, {});
}

// A dimmed full-screen modal with a centred card; the dim takes every press.
GameObject& ModalCard(ScreenParts& parts, GameObject& panel, const std::string& title, Vec2 size) {
  // The dim is created before the card, so it draws behind it and the card's buttons stay
  // reachable. The card is what gets returned, which makes the callers' offsets relative to the
  // card rather than to the screen.
  UiImage& dim = UiFill(parts.scene, panel, "Dim").gameObject().AddComponent<UiImage>();
  dim.color = kDim;
  Background& card = UiPanel(parts.scene, panel, "Card", Anchor::Centre(), size);
  UiLabel(parts.scene, card.gameObject(), "Title", title, style::kTitleSize, Anchor::Top(),
          {size.x - 80, 140}, {0, -110});
  return card.gameObject();
}

void AddStartBattleWarning(ScreenParts& parts, const SetupScreenLinks& links) {
  StartBattleWarningPanel& warning =
      AddPanelObject<StartBattleWarningPanel>(parts, "StartBattleWarningPanel");
  warning.links = links;
  GameObject& card = ModalCard(parts, warning.gameObject(), "Coins left!", {1100, 900});
  Scene& scene = parts.scene;
  UiLabel(scene, card, "Body", "You still hold", style::kBodySize, Anchor::Top(), {1000, 90}, {0, -260});
  warning.coinsText =
      &UiLabel(scene, card, "Coins", "", style::kTitleSize, Anchor::Top(), {1000, 130}, {0, -380});
  UiLabel(scene, card, "Hint", "Spend them on the board first?", style::kSmallSize, Anchor::Top(), {1000, 80},
          {0, -500});
  Ref<StartBattleWarningPanel> self = &warning;
  // Both buttons are 440 wide and centred 250 to either side, so they span -470 to -30 and 30 to
  // 470, a gap of 60 inside the card's half-width of 550. The reset modal uses the same layout.
  FeedbackButton& keep = UiButton(scene, card, "KeepBuildingButton", "Build", Anchor::Bottom(), {440, 180},
                                  {-250, 150}, style::kButtonBlue);
  keep.onClick.Subscribe([self] {
    if (self) self->ForceClose();
  });
  FeedbackButton& start = UiButton(scene, card, "StartWaveButton", "Start wave", Anchor::Bottom(), {440, 180},
                                   {250, 150}, style::kButtonGreen);
  start.onClick.Subscribe([self] {
    if (self) self->StartWave();
  });
  warning.startButton = &start;
}

void AddResetBoardConfirmation(ScreenParts& parts, const SetupScreenLinks& links) {
  ResetBoardPanel& confirm = AddPanelObject<ResetBoardPanel>(parts, "ResetBoardPanel");
  confirm.links = links;
  GameObject& card = ModalCard(parts, confirm.gameObject(), "Reset board?", {1100, 760});
  Scene& scene = parts.scene;
  UiText& body =
      UiLabel(scene, card, "Body", "The battle starts over from wave 1 with a fresh board and coins.",
              style::kSmallSize, Anchor::Top(), {960, 200}, {0, -320});
  // The sentence is meant to run over several lines in its box of 960 by 200, so wrapping is
  // switched on.
  body.SetWrap(true);
  Ref<ResetBoardPanel> self = &confirm;
  FeedbackButton& cancel = UiButton(scene, card, "CancelButton", "Cancel", Anchor::Bottom(), {440, 180},
                                    {-250, 150}, style::kButtonBlue);
  cancel.onClick.Subscribe([self] {
    if (self) self->ForceClose();
  });
  FeedbackButton& reset = UiButton(scene, card, "ConfirmResetButton", "Reset", Anchor::Bottom(), {440, 180},
                                   {250, 150}, style::kButtonRed);
  reset.onClick.Subscribe([self] {
    if (self) self->ResetBoard();
  });
  confirm.confirmButton = &reset;
}

}  // namespace

// The links come first because two of the panels' later steps copy them; the copies are
// independent, so changing the local object afterwards would not reach the panels.
void AddSetupScreens(ScreenParts& parts) {
  const SetupScreenLinks links = GameLinks(parts.root.GetComponentInChildren<BoardController>(true));
  AddHeader(parts);
  AddSetupPanel(parts, links);
  // The modals come last, so they draw over the setup screen.
  AddStartBattleWarning(parts, links);
  AddResetBoardConfirmation(parts, links);
}

}  // namespace pg
