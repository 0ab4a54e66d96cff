#pragma once
// PanelController: finds the game's panels, opens and closes single panels or
// swaps the whole open set for a game state, looks panels up by type, lends the
// default colours and shows the full-screen input blocker.
// Still minimal: panels are collected from the whole scene when no canvas is set;
// the fades, the gradients and the blocker's look come with the UI framework.
#include <initializer_list>
#include <typeindex>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "game/core/mono_singleton.h"
#include "game/ui/panel.h"

namespace pg {

class GameObject;

class PanelController final : public MonoSingleton<PanelController> {
 public:
  enum class DefaultColors { Normal = 0, Red = 1, Green = 2 };

  GameObject* canvas = nullptr;         // root of the UI; every panel lies below it
  GameObject* blockerObject = nullptr;  // swallows touches while active
  Color normalColor{1, 1, 1, 1};
  Color redColor{0.93f, 0.26f, 0.22f, 1};
  Color greenColor{0.30f, 0.80f, 0.35f, 1};

  // The first panel of type T (or derived from it) in the scene, inactive ones
  // included, or null.
  template <class T>
  static T* GetPanel() {
    return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<T>(true) : nullptr;
  }

  void OpenSinglePanel(Panel& panel);
  void CloseSinglePanel(Panel& panel, float animTime);
  // By exact runtime type: the first registered panel of that type; none, nothing.
  void OpenSinglePanel(std::type_index panelType);
  void CloseSinglePanel(std::type_index panelType, float animTime);
  template <class T> void OpenSinglePanel() { OpenSinglePanel(std::type_index(typeid(T))); }
  template <class T> void CloseSinglePanel(float animTime) { CloseSinglePanel(std::type_index(typeid(T)), animTime); }

  // Makes the open set the panels of exactly these types; always-open panels stay.
  void SetActivePanels(std::initializer_list<std::type_index> panelTypes);
  void SetActivePanels(const std::vector<std::type_index>& panelTypes);

  void ToggleBlockerObject(bool toggle);

  Color GetDefaultColor(DefaultColors color) const;

  const std::vector<Panel*>& allPanelList() const { return allPanelList_; }
  const std::vector<Panel*>& activePanelList() const { return activePanelList_; }

 protected:
  void OnInitialized() override;

 private:
  Panel* FindExact(std::type_index panelType) const;
  bool Holds(const Panel& panel) const;

  std::vector<Panel*> allPanelList_;
  std::vector<Panel*> activePanelList_;
};

}  // namespace pg
