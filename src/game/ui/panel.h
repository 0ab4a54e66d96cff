#pragma once
// Panel: base of every screen. The panel controller finds the panels below the UI
// canvas, initialises each once and opens and closes them; a screen overrides the
// three virtual operations and calls the base ones itself with the duration and
// fade it wants. The fades run on the panel's own canvas group (OutCubic); every
// open and close first kills whatever fade is running, so a fade-out left over
// from an earlier close can never deactivate a panel that was opened since.
#include "engine/object/component.h"

namespace pg {

class CanvasGroup;

class Panel : public Component {
 public:
  CanvasGroup* canvasGroup = nullptr;  // found on the panel's object in Init
  bool isOpen = false;
  bool alwaysOpen = false;  // never closed at start-up nor by a change of the open set

  virtual void Init();
  // Activates the panel and makes it take touches; with a fade, the alpha goes to 1
  // over animTime, otherwise it keeps its present value.
  virtual void Open(float animTime, bool animateFade);
  // Stops it taking touches; with a fade, the alpha goes to 0 over animTime and the
  // object is deactivated at the end, otherwise at once.
  virtual void Close(float animTime, bool animateFade);

  bool ShouldBeAlwaysOpen() const { return alwaysOpen; }
  bool IsOpen() const { return isOpen; }
  bool ToggleAlwaysOpen(bool toggle) { return alwaysOpen = toggle; }

 private:
  void KillFade() const;
};

}  // namespace pg
