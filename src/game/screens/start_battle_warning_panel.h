#pragma once
// StartBattleWarningPanel: asks once per run of the app, on the early levels,
// whether to start the wave with coins left unspent. Blocks dragging on the board
// from its open to its close. Starting the wave leaves it open: the battle's
// panel set closes it.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/screens/modal_screen.h"
#include "game/screens/setup_screen_links.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;
class UiText;

class StartBattleWarningPanel final : public ComponentOf<StartBattleWarningPanel, Panel> {
 public:
  static constexpr float kCloseSeconds = 0.2f;

  Ref<UiText> coinsText;  // the coins still held
  Ref<FeedbackButton> startButton;
  SetupScreenLinks links;

  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  void StartWave();   // the start button
  void ForceClose();  // the keep-building button

 private:
  Transient<HeldInputBlock> inputBlock_;
};

}  // namespace pg
