/*
 * Builds the deck screen, the bottom navigation bar and the card popup out of widgets, and stores
 * each panel's widgets in the fields of that panel. AddCardItem serves the deck slots, the
 * collection and the replacement view, and AddPiecesBar serves the cards and the popup. Card
 * names, levels and art start empty. The battle and upgrade callbacks look up their controllers
 * when they run. A later sibling is drawn over an earlier one, so the order of the creation calls
 * matters.
 */
#include <string>

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "game/scene/screens_scene.h"
#include "game/screens/deck_strip.h"
#include "game/screens/navigation_panel.h"
#include "game/screens/screen_widgets.h"
#include "game/screens/upgrade_panel.h"
#include "game/screens/upgrade_panel_card_item.h"
#include "game/screens/upgrade_popup_panel.h"
#include "game/screens/weapon_milestone_item.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"

namespace pg {
namespace {

using namespace screen_style;

constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kLockedShade{0.05f, 0.07f, 0.14f, 0.78f};
constexpr Color kDeckBack{0.10f, 0.16f, 0.30f, 1};
constexpr Color kEmptySlot{0.18f, 0.25f, 0.42f, 1};
constexpr Vec2 kCardSize{290, 420};
constexpr float kCardSpacing = 318;

// Centres four slots around 0: indices 0 to 3 give -477, -159, 159 and 477. With cards 290 wide
// that leaves 28 between neighbours. The offset 1.5 is half of 4 - 1, so another slot count needs
// another offset.
float SlotX(int index) { return (static_cast<float>(index) - 1.5f) * kCardSpacing; }

// A pieces bar: a dark track, a fill the slider sizes, a shine over a full fill
// and the "have/need" label.
struct PiecesBar {
  // Plain pointers: the struct owns nothing and only carries the parts to the caller, which stores
  // the ones it needs in its own fields.
  UiSlider* slider;
  Background* fill;
  GameObject* shine;
  UiText* text;
};
PiecesBar AddPiecesBar(Scene& scene, GameObject& parent, Anchor anchor, Vec2 size, Vec2 at, float fontSize) {
  Background& track = UiPanel(scene, parent, "PiecesBar", anchor, size, at, kBarBack);
  // Half the height as radius gives round ends: 34 for a bar 68 high.
  track.SetRadiusUniform(size.y / 2);
  track.SetOutlineUniform(4);
  GameObject& bar = track.gameObject();
  Background& fill = UiPanel(scene, bar, "Fill", Anchor::Fill(), {}, {}, {1, 1, 1, 1});
  fill.SetRadiusUniform(size.y / 2);
  fill.SetEnableOutline(false);
  fill.SetDirection(Background::GradientDir::Horizontal);
  UiImage& shine = UiSprite(scene, fill.gameObject(), "Shine", "ui_bar_shine", Anchor::Fill(), {});
  // The shine is a child of the fill, so it shortens along with it. In a bar 68 high the insets of
  // 42.16 and 5 leave a strip about 21 units high.
  shine.gameObject().GetComponent<RectTransform>()->Stretch(10, size.y * 0.62f, 10, 5);
  UiSlider& slider = bar.AddComponent<UiSlider>();
  // The bar only displays a value; the player cannot drag it.
  slider.interactable = false;
  slider.fillRect = fill.gameObject().GetComponent<RectTransform>();
  // Made after the fill, so the numbers stay readable on top of it.
  UiText& text = UiLabel(scene, bar, "PiecesText", "0/0", fontSize, Anchor::Fill(), {});
  text.gameObject().GetComponent<RectTransform>()->Stretch();
  return {&slider, &fill, &shine.gameObject(), &text};
}

// One card of the deck screen: art on the weapon gradient, name, level, pieces
// bar, upgrade dot, and the locked shade with the unlock level.
UpgradePanelCardUIItem& AddCardItem(Scene& scene, GameObject& parent, const std::string& name, Anchor anchor,
                                    Vec2 at) {
  // The button's own background doubles as the card's face and is handed to the item as
  // backgroundImage; white is just its starting colour.
  FeedbackButton& button = UiButton(scene, parent, name, "", anchor, kCardSize, at, {1, 1, 1, 1});
  GameObject& card = button.gameObject();
  Background& back = *card.GetComponent<Background>();
  back.SetRadiusUniform(36);
  back.SetDirection(Background::GradientDir::Vertical);
  UpgradePanelCardUIItem& item = card.AddComponent<UpgradePanelCardUIItem>();
  item.button = &button;
  item.backgroundImage = &back;
  item.weaponNameText = &UiLabel(scene, card, "Name", "", 24, Anchor::Top(), {280, 60}, {0, -40});
  item.weaponImage = &UiSprite(scene, card, "Icon", "", Anchor::Centre(), {210, 210}, {0, 30});
  item.levelText = &UiLabel(scene, card, "Level", "", 44, Anchor::Bottom(), {280, 60}, {0, 128});
  // The bar covers 18 to 86 above the card's bottom edge and the level label 98 to 158, so a
  // taller bar soon runs into the label.
  const PiecesBar bar = AddPiecesBar(scene, card, Anchor::Bottom(), {264, 68}, {0, 52}, 46);
  item.cardPiecesSlider = bar.slider;
  item.sliderBackgroundImage = bar.fill;
  item.sliderShine = bar.shine;
  item.cardPiecesText = bar.text;
  // Made after the name, art and bar, so it darkens them. The upgrade dot is made later and stays
  // above the shade.
  Background& shade = UiPanel(scene, card, "Locked", Anchor::Fill(), {}, {}, kLockedShade);
  shade.gameObject().GetComponent<RectTransform>()->Stretch();
  shade.SetRadiusUniform(36);
  shade.SetEnableOutline(false);
  // The shade covers the whole card, so it has to leave presses to the button beneath.
  shade.raycastTarget = false;
  UiSprite(scene, shade.gameObject(), "Lock", "ui_lock", Anchor::Centre(), {110, 110}, {0, 60});
  item.unlockConditionText =
      &UiLabel(scene, shade.gameObject(), "UnlockAt", "", 46, Anchor::Centre(), {280, 160}, {0, -90});
  item.lockedContent = &shade.gameObject();
  // The dot's centre lies 14 inside the corner and its half size is 38, so it stands out 24 past
  // the card's top and right edges.
  item.greenUpgradeNotificationDot =
      &UiSprite(scene, card, "UpgradeDot", "ui_upgrade_dot", Anchor::Point({1, 1}), {76, 76}, {-14, -14})
           .gameObject();
  // Comes after the last child has been made; a widget added to the card belongs above this call.
  button.UpdateImageArray();
  return item;
}

void AddUpgradePanel(ScreenParts& parts) {
  Scene& scene = parts.scene;
  UpgradePanel& panel = AddPanelObject<UpgradePanel>(parts, "UpgradePanel");
  GameObject& root = panel.gameObject();
  // The first child, so it lies behind the rest of the screen.
  UiImage& backdrop = UiFill(scene, root, "Backdrop").gameObject().AddComponent<UiImage>();
  backdrop.color = kDeckBack;
  backdrop.raycastTarget = true;  // the battle view below takes no presses

  Background& deck = UiPanel(scene, root, "Deck", Anchor::Top(), {1300, 640}, {0, -610});
  UiLabel(scene, deck.gameObject(), "Title", "DECK", kTitleSize, Anchor::Top(), {700, 120}, {-200, -70});
  panel.deckCardCountText =
      &UiLabel(scene, deck.gameObject(), "Count", "0/4", kBodySize, Anchor::Top(), {300, 120}, {450, -70});
  for (int slot = 0; slot < 4; ++slot) {
    const Anchor anchor = Anchor::Centre();
    const Vec2 at{SlotX(slot), -50};
    // The empty slot and the card share one place. The card is made second and covers the slot
    // while it is active. Entries with the same index in emptySlots and equippedCards belong
    // together.
    Background& empty = UiPanel(scene, deck.gameObject(), "EmptySlot" + std::to_string(slot), anchor,
                                kCardSize, at, kEmptySlot);
    empty.SetRadiusUniform(36);
    UiLabel(scene, empty.gameObject(), "Plus", "+", 140, Anchor::Centre(), {200, 200}, {}, {1, 1, 1, 0.35f});
    panel.emptySlots.push_back(&empty.gameObject());
    panel.equippedCards.push_back(
        &AddCardItem(scene, deck.gameObject(), "DeckCard" + std::to_string(slot), anchor, at));
  }

  GameObject& title =
      UiBox(scene, root, "CollectionTitle", Anchor::Top(), {1300, 120}, {0, -1010}).gameObject();
  UiLabel(scene, title, "Label", "COLLECTION", kTitleSize, Anchor::Centre(), {800, 120}, {-200, 0});
  panel.collectionCardCountText =
      &UiLabel(scene, title, "Count", "0/0", kBodySize, Anchor::Centre(), {300, 120}, {450, 0});
  panel.collectionTitleGO = &title;

  RectTransform& grid = UiFill(scene, root, "CollectionGrid");
  panel.collectionGridTransform = &grid.gameObject();
  // Four cards to a row: index 5 lands in column 1 of row 1, at x -159 and y -1780. Rows are 450
  // apart for cards 420 high, a gap of 30. The scene is captured by reference, so it must outlive
  // the panel's use of this factory.
  panel.cardItemPrefab = [&scene](GameObject& parent, int index) -> UpgradePanelCardUIItem& {
    const Vec2 at{SlotX(index % 4), -1330 - 450.0f * static_cast<float>(index / 4)};
    return AddCardItem(scene, parent, "CollectionCard" + std::to_string(index), Anchor::Top(), at);
  };

  // Laid out over the collection's area: the hint is level with the collection title and the card
  // with the first collection row, so the two views would overlap if shown together. This one
  // starts hidden.
  GameObject& replace = UiFill(scene, root, "CardReplacement").gameObject();
  panel.cardReplacementGO = &replace;
  UiLabel(scene, replace, "Hint", "Tap a deck card to replace it", kBodySize, Anchor::Top(), {1200, 100},
          {0, -1010});
  panel.equippingCardItem = &AddCardItem(scene, replace, "EquippingCard", Anchor::Top(), {0, -1330});
  panel.cancelButton =
      &UiButton(scene, replace, "Cancel", "CANCEL", Anchor::Top(), {420, 150}, {0, -1700}, kButtonRed);
  replace.SetActive(false);
}

// The bar's parts, in bar units: the bar is 1000 tall, anchored to the screen's
// bottom edge, and rests 200 below it, so its lowest 200 are out of sight.
void AddNavigationPanel(ScreenParts& parts) {
  Scene& scene = parts.scene;
  NavigationPanel& bar = AddPanelObject<NavigationPanel>(parts, "NavigationPanel");
  GameObject& root = bar.gameObject();
  RectTransform& rect = *root.GetComponent<RectTransform>();
  // Anchored to both bottom corners, so the width follows the screen with a delta of 0 while the
  // height is a fixed 1000. With the pivot at the bottom, the anchored y is the position of the
  // bar's lower edge.
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({0, 1000});
  rect.SetAnchoredPosition({0, NavigationPanel::kClosedPosY});

  // The strip first, so it slides behind the lower part when collapsing.
  RectTransform& upper = UiBox(scene, root, "UpperPart", Anchor::Bottom(), {1320, 320}, {0, 0});
  upper.SetPivot({0.5f, 0.5f});
  bar.upperPartRect = &upper;
  // Both values are centres, measured from the bar's bottom. The lower part reaches up to 590. At
  // 735 the 290-high cards begin at 590, just clear of it; at 470 they cover 325 to 615, nearly
  // all behind it.
  bar.upperPartExpandedPosY = 735;
  bar.upperPartCollapsedPosY = 470;
  bar.weaponHolderCanvasGroup = &upper.gameObject().AddComponent<CanvasGroup>();
  upper.SetAnchoredPosition({0, bar.upperPartExpandedPosY});
  MainMenuWeaponsHandler& strip = upper.gameObject().AddComponent<MainMenuWeaponsHandler>();
  bar.weaponsHandler = &strip;
  for (int slot = 0; slot < 4; ++slot) {
    // The factor 0.95 narrows the step from 318 to 302.1, which leaves about 32 between cards 270
    // wide.
    FeedbackButton& button = UiButton(scene, upper.gameObject(), "StripCard" + std::to_string(slot), "",
                                      Anchor::Centre(), {270, 290}, {SlotX(slot) * 0.95f, 0}, kEmptySlot);
    GameObject& card = button.gameObject();
    MainMenuWeaponItem& item = card.AddComponent<MainMenuWeaponItem>();
    item.button = &button;
    // Two full-size layers share the button: art, level and dot for a filled slot, a plus sign for
    // an empty one. Both are active after building, and the item gets a handle to each.
    GameObject& unlocked = UiFill(scene, card, "Unlocked").gameObject();
    item.weaponImage = &UiSprite(scene, unlocked, "Icon", "", Anchor::Centre(), {200, 200}, {0, 30});
    item.weaponLevelText = &UiLabel(scene, unlocked, "Level", "", 36, Anchor::Bottom(), {260, 70}, {0, 45});
    item.greenUpgradeNotificationDot = &UiSprite(scene, unlocked, "UpgradeDot", "ui_upgrade_dot",
                                                 Anchor::Point({1, 1}), {70, 70}, {-12, -12})
                                            .gameObject();
    GameObject& locked = UiFill(scene, card, "Locked").gameObject();
    UiLabel(scene, locked, "Plus", "+", 120, Anchor::Centre(), {200, 200}, {}, {1, 1, 1, 0.35f});
    item.unlocked = &unlocked;
    item.locked = &locked;
    button.UpdateImageArray();
    strip.weaponItems.push_back(&item);
  }

  Background& lower = UiPanel(scene, root, "LowerPart", Anchor::Bottom(), {1360, 600}, {0, 290}, kPanel);
  lower.SetRadiusUniform(60);
  GameObject& base = lower.gameObject();
  FeedbackButton& home =
      UiButton(scene, base, "HomeButton", "", Anchor::Centre(), {300, 230}, {-470, 90}, kButtonBlue);
  UiSprite(scene, home.gameObject(), "Icon", "ui_home_icon", Anchor::Centre(), {140, 140}, {0, 10});
  // The bar is captured by reference; the button lies below the bar's own object.
  home.onClick.Subscribe([&bar] { bar.OpenHomePanel(); });

  FeedbackButton& deckButton =
      UiButton(scene, base, "DeckButton", "", Anchor::Centre(), {300, 230}, {470, 90}, kButtonBlue);
  GameObject& deckObject = deckButton.gameObject();
  // With a fill alpha of 0 and the shadow and highlight off, only the 14-unit outline can be seen.
  // The stretch of -14 pushes it out past the button's edges. The icon is made afterwards and lies
  // on top.
  Background& highlight = UiPanel(scene, deckObject, "OpenHighlight", Anchor::Fill(), {}, {}, {1, 1, 1, 0});
  highlight.gameObject().GetComponent<RectTransform>()->Stretch(-14, -14, -14, -14);
  highlight.SetOutlineColor(kButtonYellow);
  highlight.SetOutlineUniform(14);
  highlight.SetEnableShadow(false);
  highlight.SetEnableHighlight(false);
  highlight.raycastTarget = false;
  highlight.gameObject().SetActive(false);
  UiSprite(scene, deckObject, "Icon", "ui_deck_icon", Anchor::Centre(), {150, 150}, {0, 10});
  bar.greenUpgradeNotificationDot = &UiSprite(scene, deckObject, "UpgradeDot", "ui_upgrade_dot",
                                              Anchor::Point({1, 1}), {80, 80}, {-10, -10})
                                         .gameObject();
  bar.deckBtnTransform = &deckObject;
  bar.upgradePanelOpenHighlight = &highlight.gameObject();
  deckButton.onClick.Subscribe([&bar] { bar.OpenUpgradePanel(); });
  deckButton.UpdateImageArray();

  // A child of the root and not of the lower part, so it can move on its own, and made later, so
  // it is drawn in front. Expanded, it covers 275 to 525 in bar units; collapsed to 0.8 around
  // 350, it covers 250 to 450.
  FeedbackButton& battle =
      UiButton(scene, root, "BattleButton", "BATTLE", Anchor::Bottom(), {460, 250}, {0, 400}, kButtonGreen);
  // The label is optional, so the larger title size is applied only when the button has one.
  if (UiText* label = ButtonLabel(battle)) label->SetFontSize(kTitleSize);
  bar.battleButton = &battle;
  bar.battleButtonRect = battle.gameObject().GetComponent<RectTransform>();
  bar.battleButtonExpandedPosY = 400;
  bar.battleButtonCollapsedPosY = 350;
  bar.battleButtonExpandedScale = 1;
  bar.battleButtonCollapsedScale = 0.8f;
  bar.startBattle = [] {
    if (GameController* game = GameController::Instance()) game->StartBattle();
  };
}

// One rarity step: lock or star, the level it needs and what it brings.
WeaponMilestoneUIItem& AddMilestoneRow(Scene& scene, GameObject& parent, int row) {
  // Rows step by 104 for a height of 92, a gap of 12. Row 0 is centred at -1290 and row 4 at
  // -1706, so the last one ends 1752 below the top. The popup's lower buttons begin at 1925, which
  // leaves room for one more row but not for two.
  Background& back = UiPanel(scene, parent, "Milestone" + std::to_string(row), Anchor::Top(), {1040, 92},
                             {0, -1290 - 104.0f * static_cast<float>(row)}, kDeckBack);
  back.SetRadiusUniform(30);
  back.SetOutlineUniform(4);
  GameObject& object = back.gameObject();
  WeaponMilestoneUIItem& item = object.AddComponent<WeaponMilestoneUIItem>();
  item.m_CanvasGroup = &object.AddComponent<CanvasGroup>();
  UiSprite(scene, object, "Star", "ui_milestone", Anchor::Point({0, 0.5f}), {70, 70}, {55, 0});
  // Lock and star share one spot, with the lock in front. The item gets a handle to the lock
  // alone, so hiding the lock uncovers the star.
  item.lockIcon =
      &UiSprite(scene, object, "Lock", "ui_lock", Anchor::Point({0, 0.5f}), {62, 62}, {55, 0}).gameObject();
  item.milestoneLevelRequirement = &UiLabel(scene, object, "Level", "", kSmallSize, Anchor::Point({0, 0.5f}),
                                            {160, 80}, {180, 0}, kButtonYellow);
  UiText& description =
      UiLabel(scene, object, "Description", "", 34, Anchor::Point({0, 0.5f}), {740, 80}, {660, 0});
  description.align = TextAlign::Left;
  item.milestoneDescription = &description;
  return item;
}

// A stat row: its name on the left, its value on the right.
UiText& AddStat(Scene& scene, GameObject& parent, const std::string& name, float y) {
  // Label and value are both 500 wide, centred at -260 and 260, which keeps 20 units free between
  // them. Only the value is returned; the label keeps the text given here.
  UiText& label =
      UiLabel(scene, parent, name + "Name", name, kSmallSize, Anchor::Top(), {500, 80}, {-260, y});
  label.align = TextAlign::Left;
  UiText& value = UiLabel(scene, parent, name, "", kBodySize, Anchor::Top(), {500, 80}, {260, y});
  value.align = TextAlign::Right;
  return value;
}

void AddUpgradePopUp(ScreenParts& parts) {
  Scene& scene = parts.scene;
  UpgradePopUpPanel& popup = AddPanelObject<UpgradePopUpPanel>(parts, "UpgradePopUpPanel");
  GameObject& root = popup.gameObject();
  // Stretched 40 units past each edge and made first, so it lies behind the holder. It goes into
  // the same list as the X button, which makes a press beside the holder a way to close the popup.
  FeedbackButton& dim = UiButton(scene, root, "Dim", "", Anchor::Fill(), {}, {}, kDim);
  dim.gameObject().GetComponent<RectTransform>()->Stretch(-40, -40, -40, -40);
  dim.buttonFeedback = nullptr;
  popup.closeButton.push_back(&dim);

  Background& body =
      UiPanel(scene, root, "Holder", Anchor::Centre(), {1220, 2160}, {0, -300});  // slid to 0 when it opens
  popup.holder = body.gameObject().GetComponent<RectTransform>();
  GameObject& holder = body.gameObject();
  FeedbackButton& close =
      UiButton(scene, holder, "Close", "X", Anchor::Point({1, 1}), {130, 130}, {-50, -50}, kButtonRed);
  popup.closeButton.push_back(&close);

  Background& art =
      UiPanel(scene, holder, "Card", Anchor::Point({0, 1}), {420, 500}, {260, -310}, {1, 1, 1, 1});
  art.SetRadiusUniform(44);
  popup.backgroundImage = &art;
  popup.weaponImage = &UiSprite(scene, art.gameObject(), "Icon", "", Anchor::Centre(), {320, 320}, {0, 20});
  popup.levelText =
      &UiLabel(scene, art.gameObject(), "Level", "", kBodySize, Anchor::Bottom(), {400, 90}, {0, 60});

  UiText& name =
      UiLabel(scene, holder, "Name", "", kTitleSize, Anchor::Point({0, 1}), {680, 120}, {830, -150});
  name.align = TextAlign::Left;
  popup.weaponNameText = &name;
  const PiecesBar bar =
      AddPiecesBar(scene, holder, Anchor::Point({0, 1}), {620, 80}, {820, -330}, kSmallSize);
  popup.cardPiecesSlider = bar.slider;
  popup.sliderFillImage = bar.fill;
  popup.cardPiecesText = bar.text;
  // The popup is given no handle to the shine, so it is switched off here.
  bar.shine->SetActive(false);
  UiText& description = UiLabel(scene, holder, "Description", "", 46, Anchor::Top(), {1100, 200}, {0, -670});
  description.SetWrap(true);
  popup.weaponDescriptionText = &description;

  // Groups the stats, milestones and buttons so that contentGO can hide them together. The art,
  // name, pieces bar and description are children of the holder and do not depend on it.
  GameObject& content = UiFill(scene, holder, "Content").gameObject();
  popup.contentGO = &content;
  GameObject& stats = UiBox(scene, content, "Stats", Anchor::Top(), {1100, 400}, {0, -1000}).gameObject();
  UiText& damageNow = AddStat(scene, stats, "DAMAGE", -40);
  // AddStat's value box is 500 wide and would run under the arrow. Narrowed to 160 and centred at
  // 250, it covers 170 to 330; the arrow follows at 370, and the next damage ends at 550, the
  // right edge of the 1100-wide stats box.
  damageNow.gameObject().GetComponent<RectTransform>()->SetSizeDelta({160, 80});
  damageNow.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({250, -40});
  popup.currentDamageText = &damageNow;
  UiLabel(scene, stats, "Arrow", ">", kBodySize, Anchor::Top(), {60, 80}, {370, -40});
  UiText& damageNext = UiLabel(scene, stats, "NextDamage", "", kBodySize, Anchor::Top(), {160, 80},
                               {470, -40}, {0.55f, 0.95f, 0.45f, 1});
  damageNext.align = TextAlign::Right;
  popup.nextDamageText = &damageNext;
  popup.chargeText = &AddStat(scene, stats, "CHARGE", -140);
  popup.costText = &AddStat(scene, stats, "COST", -240);
  popup.targetText = &AddStat(scene, stats, "TARGET", -340);

  for (int row = 0; row < 5; ++row) popup.milestones.push_back(&AddMilestoneRow(scene, content, row));

  // Made with an empty caption because it gets two labels, title and price. Centred at -290 and
  // 290, the two 520-wide buttons leave 60 between them.
  FeedbackButton& levelUp =
      UiButton(scene, content, "LevelUp", "", Anchor::Bottom(), {520, 190}, {-290, 140}, kButtonGreen);
  UiLabel(scene, levelUp.gameObject(), "Title", "LEVEL UP", kSmallSize, Anchor::Top(), {500, 70}, {0, -45});
  popup.levelUpCostText =
      &UiLabel(scene, levelUp.gameObject(), "Price", "", kBodySize, Anchor::Bottom(), {500, 90}, {0, 55});
  levelUp.UpdateImageArray();
  popup.levelUpButton = &levelUp;

  FeedbackButton& equip =
      UiButton(scene, content, "Equip", "", Anchor::Bottom(), {520, 190}, {290, 140}, kButtonBlue);
  // The sprite covers the button's own background, and the status text made after it lies on top.
  UiImage& look = UiSprite(scene, equip.gameObject(), "Look", "ui_button_equip", Anchor::Fill(), {});
  look.gameObject().GetComponent<RectTransform>()->Stretch();
  popup.equipStatusText =
      &UiLabel(scene, equip.gameObject(), "Status", "Equip", kBodySize, Anchor::Fill(), {});
  popup.equipStatusText->gameObject().GetComponent<RectTransform>()->Stretch();
  // The sprite becomes the button's image before UpdateImageArray runs. The popup gets the same
  // image, along with the names of the two sprites for it.
  equip.image = &look;
  equip.UpdateImageArray();
  popup.equipButton = &equip;
  popup.equipButtonImage = &look;
  popup.equipSprite = "ui_button_equip";
  popup.equippedSprite = "ui_button_equipped";

  // Fills the same area as Content. Both are active after building, and the popup has a handle to
  // each.
  GameObject& locked = UiFill(scene, holder, "LockedContent").gameObject();
  UiSprite(scene, locked, "Lock", "ui_lock", Anchor::Centre(), {220, 220}, {0, -250});
  popup.unlockConditionText =
      &UiLabel(scene, locked, "UnlockAt", "", kTitleSize, Anchor::Centre(), {1100, 140}, {0, -450});
  popup.lockedContentGO = &locked;

  popup.onUpgradeBought = [] {
    if (DifficultyController* difficulty = DifficultyController::Instance())
      difficulty->OnWeaponUpgradeBought();
  };
}

}  // namespace

// The popup comes last: among siblings the later one is in front, and its dim has to cover the
// deck screen and the bar.
void AddDeckScreens(ScreenParts& parts) {
  AddUpgradePanel(parts);
  AddNavigationPanel(parts);
  AddUpgradePopUp(parts);
}

}  // namespace pg
