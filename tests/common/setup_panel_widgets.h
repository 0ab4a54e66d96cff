#pragma once
// Gives a bare BuildingSetupPanel the widgets the setup screen's builder makes
// (labels, buttons, trash icon, popups), without the layout, so board and shop
// tests can read what the screen shows.
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/building_setup_panel.h"
#include "game/ui/feedback_button.h"
#include "game/ui/simple_popup.h"

namespace pg::testing {

inline UiText& AddLabel(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<RectTransform>();
  return object.AddComponent<UiText>();
}

inline SimplePopup& AddPopup(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<RectTransform>();
  SimplePopup& popup = object.AddComponent<SimplePopup>();
  GameObject& content = scene.CreateObject("Content", &object);
  content.AddComponent<RectTransform>();
  content.SetActive(false);
  popup.content = &content;
  return popup;
}

inline void GiveSetupPanelWidgets(Scene& scene, BuildingSetupPanel& panel) {
  GameObject& root = panel.gameObject();
  for (size_t i = 0; i < panel.priceText.size(); ++i) {
    panel.priceText[i] = &AddLabel(scene, root, "Price " + std::to_string(i));
    panel.priceText[i]->gameObject().SetActive(false);
  }
  for (auto [button, name] :
       {std::pair{&panel.reRollButton, "ReRollButton"}, {&panel.battleButton, "BattleButton"}}) {
    GameObject& object = scene.CreateObject(name, &root);
    object.AddComponent<RectTransform>();
    *button = &object.AddComponent<FeedbackButton>();
    AddLabel(scene, object, "Label");
  }
  GameObject& trash = scene.CreateObject("TrashIcon", &root);
  trash.AddComponent<RectTransform>();
  panel.trashIcon = &trash.AddComponent<UiImage>();
  panel.refundPriceText = &AddLabel(scene, root, "Refund");
  panel.refundPriceText->gameObject().SetActive(false);
  panel.currencyText = &AddLabel(scene, root, "Coins");
  panel.noWeaponsPopup = &AddPopup(scene, root, "NoWeaponsPopup");
  panel.stackPopup = &AddPopup(scene, root, "StackPopup");
}

// The text of a label the screen shows (its object switched on), or "".
inline std::string Shown(const Ref<UiText>& label) {
  const UiText* l = label.TryGet();
  return l && l->gameObject().activeSelf() ? l->text() : "";
}

// The reroll button's price label.
inline UiText& RerollLabel(const BuildingSetupPanel& panel) {
  return *panel.reRollButton->gameObject().GetComponentInChildren<UiText>(true);
}

}  // namespace pg::testing
