/*
 * Builds three menu panels: the side buttons that open settings and the board reset, the "new
 * weapon" announcement, and the settings sheet with its two switches. Small builders make the
 * repeated pieces and return them, and the panel builders store those in the panel's fields and
 * connect the clicks. Click handlers reach their panel through a Ref that is checked on every
 * press, and reach the game through controllers looked up at that moment. Widgets that start
 * beyond an edge take their offset from a constant of the panel that moves them.
 */
#include <functional>
#include <string>

#include "engine/object/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_controller.h"
#include "game/scene/screens_scene.h"
#include "game/screens/new_content_unlocked_panel.h"
#include "game/screens/options_panel.h"
#include "game/screens/reset_board_panel.h"
#include "game/screens/screen_widgets.h"
#include "game/screens/settings_panel.h"
#include "game/screens/unlock_panel_card_ui_item.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {

namespace style = screen_style;

// At this alpha 28 percent of what lies behind still shows through.
constexpr Color kDim{0.02f, 0.04f, 0.10f, 0.72f};
constexpr Color kSwitchTrack{0.07f, 0.11f, 0.22f, 1};
constexpr Color kSwitchOn{0.36f, 0.85f, 0.29f, 1};

// A full-screen shade that also takes the presses meant for what lies beneath.
void AddDim(ScreenParts& parts, GameObject& panel) {
  // Callers add the shade before the rest of the panel's content, which makes it the first child.
  // Added last, it would come after the very buttons it is meant to sit behind.
  UiImage& dim = parts.scene.CreateObject("Dim", &panel).AddComponent<UiImage>();
  dim.gameObject().AddComponent<RectTransform>().Stretch();
  dim.color = kDim;
  dim.raycastTarget = true;
}

// A square icon button on the right edge, its right side on the strip's edge so
// that an anchored X of 170 takes it off the screen.
FeedbackButton& AddSideButton(ScreenParts& parts, GameObject& strip, const char* name, const char* icon,
                              float y, Color fill) {
  FeedbackButton& button = UiButton(parts.scene, strip, name, "", Anchor::Point({1, 1}), {140, 140},
                                    {OptionsPanel::kButtonOutX, y}, fill);
  // With the pivot on the right side, an anchored X of 0 puts the button flush with the strip's
  // edge. The strip ends 24 short of the panel, so hiding a button 140 wide takes at least 164
  // units, and 170 clears the edge by 6. A wider button or a larger inset needs a larger offset.
  button.GetComponent<RectTransform>()->SetPivot({1, 0.5f});
  UiSprite(parts.scene, button.gameObject(), "Icon", icon, Anchor::Centre(), {104, 104});
  // This has to follow the icon's creation; called earlier, it could not take the icon into
  // account.
  button.UpdateImageArray();
  // The button starts off the edge and dead to presses. This builder does not turn it on again, so
  // whatever slides it in must do so.
  button.SetInteractable(false);
  return button;
}

void AddOptions(ScreenParts& parts) {
  OptionsPanel& options = AddPanelObject<OptionsPanel>(parts, "OptionsPanel");
  RectTransform& strip = UiFill(parts.scene, options.gameObject(), "Strip");
  strip.Stretch(0, 0, 24, 0);
  // The two buttons are 160 apart and 140 high, which leaves a gap of 20 between them.
  FeedbackButton& settings = AddSideButton(parts, strip.gameObject(), "SettingsButton", "ui_icon_settings",
                                           -330, style::kButtonBlue);
  FeedbackButton& reset =
      AddSideButton(parts, strip.gameObject(), "ResetButton", "ui_icon_reset", -490, style::kButtonYellow);
  options.settingsBtn = &settings;
  options.resetBtn = &reset;
  // The handlers live in the buttons' events, so they hold a Ref in place of a raw pointer. If the
  // panel is gone, TryGet gives null and the press does nothing.
  Ref<OptionsPanel> panel = &options;
  settings.onClick.Subscribe([panel] {
    if (OptionsPanel* p = panel.TryGet()) p->OpenSettingsPanel();
  });
  reset.onClick.Subscribe([panel] {
    if (OptionsPanel* p = panel.TryGet()) p->OpenResetBoardPanel();
  });
  // OptionsPanel gets this step as a callback, so the link to PanelController and ResetBoardPanel
  // is made here.
  options.openResetBoardPanel = [] {
    if (PanelController* panels = PanelController::Instance()) panels->OpenSinglePanel<ResetBoardPanel>();
  };
}

// A switch: a track whose green fill runs up to a knob; the slider's ends are
// off (0) and on (1), and a tap anywhere on it runs `onTap`.
UiSlider& AddSwitch(ScreenParts& parts, GameObject& row, const std::function<void()>& onTap) {
  FeedbackButton& track =
      UiButton(parts.scene, row, "Switch", "", Anchor::Point({1, 0.5f}), {240, 110}, {-150, 0}, kSwitchTrack);
  track.GetComponent<Background>()->SetRadiusUniform(55);
  track.onClick.Subscribe(onTap);
  RectTransform& area = UiFill(parts.scene, track.gameObject(), "FillArea");
  // The area is inset by 55 at both ends, half of the track's height, which leaves 240 - 110 = 130
  // for the knob's travel and 110 - 20 = 90 for the fill's height.
  area.Stretch(55, 10, 55, 10);
  // The width of 90 is added to the stretched width, 45 beyond each end. At 0 the fill is a 90
  // wide disc from 10 to 100 on the track; at 1 it runs from 10 to 230. Without the extra width it
  // would vanish in the off state.
  Background& fill = UiPanel(parts.scene, area.gameObject(), "Fill", Anchor::Fill(), {90, 0}, {}, kSwitchOn);
  fill.SetRadiusUniform(45);
  fill.SetEnableOutline(false);
  // Fill and knob let presses through, so a tap on either still lands on the track, which owns the
  // click handler.
  fill.raycastTarget = false;
  // The knob is a child of the fill and tied to its right end, so it moves with the slider without
  // code of its own. Its centre lies 45 inside that end: 55 on the track when off, 185 when on.
  Background& knob = UiPanel(parts.scene, fill.gameObject(), "Knob", Anchor::Point({1, 0.5f}), {100, 100},
                             {-45, 0}, style::kText);
  knob.SetRadiusUniform(50);
  knob.SetOutlineUniform(6);
  knob.raycastTarget = false;
  UiSlider& slider = track.gameObject().AddComponent<UiSlider>();
  slider.fillRect = fill.GetComponent<RectTransform>();
  slider.interactable = false;  // a switch: taps toggle it, drags do not slide it
  // Called once all of the track's child images exist, as in AddSideButton.
  track.UpdateImageArray();
  return slider;
}

// The parts of a row that the panel changes later. The pointers do not own anything; the scene
// objects of the row do, so they are valid only as long as the row is.
struct SettingRow {
  UiSlider* slider;
  UiImage* icon;
};

SettingRow AddSettingRow(ScreenParts& parts, GameObject& sheet, const char* name, const char* label, float y,
                         const std::function<void()>& onTap) {
  RectTransform& row = UiBox(parts.scene, sheet, name, Anchor::Point({0.5f, 1}), {960, 190}, {0, y});
  Background& plate = row.gameObject().AddComponent<Background>();
  plate.SetRadiusUniform(40);
  plate.SetFillColor({0.20f, 0.29f, 0.50f, 1});
  // Plate and label ignore presses. Only the switch reacts, not the whole row.
  plate.raycastTarget = false;
  UiImage& icon =
      UiSprite(parts.scene, row.gameObject(), "Icon", "", Anchor::Point({0, 0.5f}), {130, 130}, {110, 0});
  UiText& text = UiLabel(parts.scene, row.gameObject(), "Label", label, style::kBodySize,
                         Anchor::Point({0, 0.5f}), {420, 100}, {410, 0});
  text.raycastTarget = false;
  return {&AddSwitch(parts, row.gameObject(), onTap), &icon};
}

void AddSettings(ScreenParts& parts) {
  SettingsPanel& settings = AddPanelObject<SettingsPanel>(parts, "SettingsPanel");
  GameObject& panelObject = settings.gameObject();
  AddDim(parts, panelObject);
  // The sheet starts at the panel's "out" offset, and its rect is stored as the holder, so the
  // sheet can be moved while the shade stays put.
  Background& sheet = UiPanel(parts.scene, panelObject, "Holder", Anchor::Centre(), {1100, 1000},
                              {0, SettingsPanel::kHolderOutY});
  sheet.SetRadiusUniform(64);
  sheet.SetEnableShadow(true);
  sheet.SetShadowSize(18);
  sheet.SetShadowColor({0, 0, 0, 0.4f});
  GameObject& body = sheet.gameObject();
  settings.holder = body.GetComponent<RectTransform>();
  UiLabel(parts.scene, body, "Title", "<b>Settings</b>", style::kTitleSize, Anchor::Top(), {800, 140},
          {0, -120});

  Ref<SettingsPanel> panel = &settings;
  // Turns a SettingsPanel method into a click handler: call(&SettingsPanel::ForceClose) yields a
  // function that runs ForceClose if the panel still exists. The inner lambda copies both the Ref
  // and the method pointer, so it stays valid after this function returns. It fits methods that
  // take no arguments and return nothing.
  const auto call = [panel](void (SettingsPanel::*operation)()) {
    return [panel, operation] {
      if (SettingsPanel* p = panel.TryGet()) (p->*operation)();
    };
  };
  const SettingRow sound =
      AddSettingRow(parts, body, "SoundRow", "Sound", -310, call(&SettingsPanel::ToggleSfxValue));
  settings.sfxSlider = sound.slider;
  settings.sfxIcon = sound.icon;
  // Rows are 190 high and 220 apart, so 30 units separate them. A third row at the same step would
  // end at 845 and run into the privacy button, which starts 745 below the sheet's top.
  const SettingRow haptics =
      AddSettingRow(parts, body, "HapticsRow", "Haptics", -530, call(&SettingsPanel::ToggleHapticValue));
  settings.hapticSlider = haptics.slider;
  settings.hapticIcon = haptics.icon;

  FeedbackButton& privacy = UiButton(parts.scene, body, "PrivacyButton", "Privacy Policy", Anchor::Bottom(),
                                     {640, 170}, {0, 170}, style::kButtonBlue);
  privacy.onClick.Subscribe(call(&SettingsPanel::OpenPrivacy));
  FeedbackButton& close = UiButton(parts.scene, body, "CloseButton", "<b>X</b>", Anchor::Point({1, 1}),
                                   {130, 130}, {-40, -40}, style::kButtonRed);
  close.onClick.Subscribe(call(&SettingsPanel::ForceClose));

  // The panel's request to block or release input goes through this hook, and is dropped if there
  // is no GameController.
  settings.toggleBlockPlayerInput = [](bool block) {
    if (GameController* game = GameController::Instance()) game->ToggleBlockPlayerInput(block);
  };
}

void AddNewContent(ScreenParts& parts) {
  NewContentUnlockedPanel& panel = AddPanelObject<NewContentUnlockedPanel>(parts, "NewContentUnlockedPanel");
  GameObject& panelObject = panel.gameObject();
  AddDim(parts, panelObject);
  UiLabel(parts.scene, panelObject, "Title", "<b>NEW WEAPON!</b>", 120, Anchor::Centre(), {1200, 180},
          {0, 760}, style::kButtonYellow);

  // The card covers -350 to 510 around the screen's centre. The title starts at 670 and the button
  // ends at -460, so a taller card has 160 units to spare above and 110 below.
  Background& card = UiPanel(parts.scene, panelObject, "UnlockedCard", Anchor::Centre(), {680, 860}, {0, 80});
  card.SetRadiusUniform(56);
  card.SetOutlineUniform(12);
  card.SetEnableGradient(true);
  card.SetEnableShadow(true);
  card.SetShadowSize(20);
  card.SetShadowColor({0, 0, 0, 0.45f});
  GameObject& cardObject = card.gameObject();
  // The item sits on the card object itself and collects the parts that differ from weapon to
  // weapon: background, picture and name.
  UnlockPanelCardUIItem& item = cardObject.AddComponent<UnlockPanelCardUIItem>();
  item.backgroundImage = &card;
  item.weaponImage =
      &UiSprite(parts.scene, cardObject, "WeaponImage", "", Anchor::Centre(), {480, 480}, {0, 70});
  // The plate is a child of the card, with the name filling it, so the text stays on the plate if
  // the plate is moved or resized.
  Background& namePlate = UiPanel(parts.scene, cardObject, "NamePlate", Anchor::Bottom(), {600, 150},
                                  {0, 110}, style::kPanelOutline.WithAlpha(0.55f));
  namePlate.SetEnableOutline(false);
  item.weaponNameText =
      &UiLabel(parts.scene, namePlate.gameObject(), "WeaponName", "", 80, Anchor::Fill(), {});
  panel.unlockedCardUIItem = &item;

  panel.collectButton = &UiButton(parts.scene, panelObject, "CollectButton", "Collect", Anchor::Centre(),
                                  {560, 200}, {0, -560});
}

}  // namespace

void AddMenuScreens(ScreenParts& parts) {
  AddOptions(parts);
  AddNewContent(parts);
  AddSettings(parts);
}

}  // namespace pg
