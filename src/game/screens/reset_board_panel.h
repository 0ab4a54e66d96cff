#pragma once
// ResetBoardPanel: the confirmation before the running battle starts over from
// its first wave with a fresh board. Blocks dragging on the board from its open
// to its close.
#include "engine/object/component.h"
#include "game/screens/modal_screen.h"
#include "game/screens/setup_screen_links.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;

class ResetBoardPanel final : public ComponentOf<ResetBoardPanel, Panel> {
 public:
  static constexpr float kCloseSeconds = 0.2f;

  SetupScreenLinks links;
  Ref<FeedbackButton> confirmButton;

  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  void ResetBoard();  // the confirm button
  void ForceClose();  // the cancel button

 private:
  Transient<HeldInputBlock> inputBlock_;
};

}  // namespace pg
