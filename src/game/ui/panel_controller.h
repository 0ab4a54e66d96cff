#pragma once
// PanelController: finds the game's panels by type and holds the default colours
// the screens and effects draw with.
// Still minimal: panels are found in the scene by type, and the colour table has
// its three defaults; opening, closing and the panel stack come with the UI.
#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "game/core/mono_singleton.h"

namespace pg {

class PanelController final : public MonoSingleton<PanelController> {
 public:
  enum class DefaultColors { Normal = 0, Red = 1, Green = 2 };

  Color normalColor{1, 1, 1, 1};
  Color redColor{0.93f, 0.26f, 0.22f, 1};
  Color greenColor{0.30f, 0.80f, 0.35f, 1};

  // The first panel of type T in the scene, inactive ones included, or null.
  template <class T>
  static T* GetPanel() {
    return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<T>(true) : nullptr;
  }

  Color GetDefaultColor(DefaultColors color) const {
    switch (color) {
      case DefaultColors::Red: return redColor;
      case DefaultColors::Green: return greenColor;
      case DefaultColors::Normal: break;
    }
    return normalColor;
  }

 protected:
  void OnInitialized() override {}
};

}  // namespace pg
