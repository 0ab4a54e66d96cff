/*
 * Collects and initialises the panels once, then keeps activePanelList_ as the record of which are
 * open. Single opens and closes go through that list, so repeating one does nothing, and the calls
 * by type or by whole set end in the same two methods.
 */
#include "game/ui/panel_controller.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace pg {

// Init does not enter a panel in activePanelList_; OpenSinglePanel does that.
void PanelController::OnInitialized() {
  allPanelList_ = canvas ? canvas->GetComponentsInChildren<Panel>(true)
                         : gameObject().scene()->FindObjectsOfType<Panel>(true);
  for (Panel* panel : allPanelList_) panel->Init();
}

bool PanelController::Holds(const Panel& panel) const {
  return std::find(activePanelList_.begin(), activePanelList_.end(), &panel) != activePanelList_.end();
}

// typeid on the object gives its runtime type, so a panel derived from the requested type does not
// match, unlike in GetPanel.
Panel* PanelController::FindExact(std::type_index panelType) const {
  for (Panel* panel : allPanelList_)
    if (std::type_index(typeid(*panel)) == panelType) return panel;
  return nullptr;
}

void PanelController::OpenSinglePanel(Panel& panel) {
  if (Holds(panel)) return;
  // Listed before Open runs, so an override that asks for the same panel again returns at once.
  activePanelList_.push_back(&panel);
  panel.Open(0.2f, true);
}

void PanelController::CloseSinglePanel(Panel& panel, float animTime) {
  auto it = std::find(activePanelList_.begin(), activePanelList_.end(), &panel);
  if (it == activePanelList_.end()) return;
  activePanelList_.erase(it);
  panel.Close(animTime, true);
}

void PanelController::OpenSinglePanel(std::type_index panelType) {
  if (Panel* panel = FindExact(panelType)) OpenSinglePanel(*panel);
}

void PanelController::CloseSinglePanel(std::type_index panelType, float animTime) {
  if (Panel* panel = FindExact(panelType)) CloseSinglePanel(*panel, animTime);
}

void PanelController::SetActivePanels(std::initializer_list<std::type_index> panelTypes) {
  SetActivePanels(std::vector<std::type_index>(panelTypes));
}

// Opens every panel of a wanted type, where FindExact takes the first. With A and B held and B and
// C wanted, A closes, B is left alone and C opens.
void PanelController::SetActivePanels(const std::vector<std::type_index>& panelTypes) {
  for (Panel* panel : allPanelList_) {
    const bool wanted =
        std::find(panelTypes.begin(), panelTypes.end(), std::type_index(typeid(*panel))) != panelTypes.end();
    const bool held = Holds(*panel);
    if (wanted && !held) OpenSinglePanel(*panel);
    else if (held && !wanted && !panel->ShouldBeAlwaysOpen()) CloseSinglePanel(*panel, 0.2f);
  }
}

void PanelController::ToggleBlockerObject(bool toggle) {
  if (blockerObject) blockerObject->SetActive(toggle);
}

Color PanelController::GetDefaultColor(DefaultColors color) const {
  switch (color) {
    case DefaultColors::Red: return redColor;
    case DefaultColors::Green: return greenColor;
    case DefaultColors::Normal: break;
  }
  return normalColor;
}

}  // namespace pg
