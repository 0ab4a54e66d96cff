#pragma once
// NewContentUnlockedPanel: reveals a weapon card the player has just unlocked.
// The menu opens it alone and runs SetData's routine to its end: the card shows,
// half a second later the unlock sound plays and the collect button starts to
// work, and the routine ends once the player has collected (the panel closed).
// It fades in over 0.4 s and out over 0.2 s whatever the caller asks.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "game/progression/card_data.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;
class UnlockPanelCardUIItem;

class NewContentUnlockedPanel final : public ComponentOf<NewContentUnlockedPanel, Panel> {
 public:
  static constexpr float kOpenSeconds = 0.4f;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr float kCollectDelaySeconds = 0.5f;  // scaled time

  // Scene values.
  Ref<UnlockPanelCardUIItem> unlockedCardUIItem;
  Ref<FeedbackButton> collectButton;

  void Init() override;
  void Open(float animTime, bool animateFade) override;
  void Close(float animTime, bool animateFade) override;

  // The reveal routine of one unlocked card.
  Routine SetData(CardData unlockedCardData);
  // The collect button's action once the card is revealed.
  void ClosePanel();

 private:
  // Reads the panel through `self` only, so it ends quietly if the panel goes. Not
  // static: clang 14 cannot emit it as a static routine in the fuzz build.
  Routine Reveal(Ref<NewContentUnlockedPanel> self, CardData card);
};

}  // namespace pg
