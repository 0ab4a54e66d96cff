#pragma once
// Panel: base of every screen. The panel controller finds the panels below the UI
// canvas, initialises each once and opens and closes them; a screen overrides the
// three virtual operations and calls the base ones itself with the duration and
// fade it wants.
// Still minimal: opening activates the panel's object and closing deactivates it;
// the canvas-group fades come with the UI framework.
#include "engine/object/component.h"

namespace pg {

class CanvasGroup;

class Panel : public Component {
 public:
  CanvasGroup* canvasGroup = nullptr;
  bool isOpen = false;
  bool alwaysOpen = false;  // never closed at start-up nor by a change of the open set

  virtual void Init();
  virtual void Open(float animTime, bool animateFade);
  virtual void Close(float animTime, bool animateFade);

  bool ShouldBeAlwaysOpen() const { return alwaysOpen; }
  bool IsOpen() const { return isOpen; }
  bool ToggleAlwaysOpen(bool toggle) { return alwaysOpen = toggle; }
};

}  // namespace pg
