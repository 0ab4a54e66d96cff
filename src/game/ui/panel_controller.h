#pragma once
// PanelController: finds the game's panels below the UI canvas at start-up and
// initialises each once, opens and closes single panels or swaps the whole open
// set for a game state, looks panels up by type, lends the default colours and the
// two slider gradients, and shows the full-screen input blocker.
// Only panels opened through it count as open here: a panel shown by other means
// is neither opened nor closed by a set change. The registry is built once; panels
// made later are not in it.
#include <initializer_list>
#include <typeindex>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/math/vec.h"
#include "game/core/mono_singleton.h"
#include "game/ui/panel.h"

namespace pg {

class GameObject;

class PanelController final : public MonoSingleton<PanelController> {
 public:
  enum class DefaultColors { Normal = 0, Red = 1, Green = 2 };
  struct Colors {
    Color color;
    DefaultColors defaultColor = DefaultColors::Normal;
  };

  // Root of the UI; every panel lies below it. Unset, the panels are taken from
  // the whole scene (test scenes without a canvas).
  GameObject* canvas = nullptr;
  GameObject* blockerObject = nullptr;  // swallows touches while active
  std::vector<Colors> colors{{{1, 1, 1, 1}, DefaultColors::Normal},
                             {{0.93f, 0.26f, 0.22f, 1}, DefaultColors::Red},
                             {{0.30f, 0.80f, 0.35f, 1}, DefaultColors::Green}};
  Gradient sliderGreen{{{{0.36f, 0.85f, 0.29f, 1}, 0}, {{0.62f, 0.95f, 0.35f, 1}, 1}}, {}};   // a full bar
  Gradient sliderOrange{{{{1.0f, 0.56f, 0.12f, 1}, 0}, {{1.0f, 0.78f, 0.25f, 1}, 1}}, {}};  // not full yet

  // The first registered panel of type T or derived from it, or null.
  template <class T>
  static T* GetPanel() {
    PanelController* self = Instance();
    if (!self) return nullptr;
    for (Panel* panel : self->allPanelList_)
      if (T* match = dynamic_cast<T*>(panel)) return match;
    return nullptr;
  }

  // Opens a panel not yet held as open (with a 0.2 s fade) and holds it.
  void OpenSinglePanel(Panel& panel);
  // Closes a panel held as open, with a fade of animTime; any other is left alone.
  void CloseSinglePanel(Panel& panel, float animTime);
  // By exact runtime type (a subclass does not match): the first registered panel
  // of that type; none, nothing.
  void OpenSinglePanel(std::type_index panelType);
  void CloseSinglePanel(std::type_index panelType, float animTime);
  template <class T> void OpenSinglePanel() { OpenSinglePanel(std::type_index(typeid(T))); }
  template <class T> void CloseSinglePanel(float animTime) { CloseSinglePanel(std::type_index(typeid(T)), animTime); }

  // Makes the open set the panels of exactly these types: opens those not held,
  // closes the held ones not listed unless they are always open.
  void SetActivePanels(std::initializer_list<std::type_index> panelTypes);
  void SetActivePanels(const std::vector<std::type_index>& panelTypes);

  // Raises (true) or lowers (false) the input blocker. Raises are counted: the
  // blocker stays up until every raise has been lowered, so one modal thing ending
  // never frees input another still blocks. A lower without a raise does nothing.
  void ToggleBlockerObject(bool toggle);
  int blockerRaises() const { return blockerRaises_; }

  // The colour of the table's first entry for `color`; none: logs an error and
  // answers white.
  Color GetDefaultColor(DefaultColors color) const;

  const std::vector<Panel*>& allPanelList() const { return allPanelList_; }
  const std::vector<Panel*>& activePanelList() const { return activePanelList_; }

 protected:
  void OnInitialized() override;

 private:
  Panel* FindExact(std::type_index panelType) const;
  bool Holds(const Panel& panel) const;

  Transient<std::vector<Panel*>> allPanelList_;
  Transient<std::vector<Panel*>> activePanelList_;
  Transient<int> blockerRaises_;
};

}  // namespace pg
