/*
 * Runs the reveal of one unlocked card as a routine that the caller waits on. It fills the card,
 * holds the collect button back for a moment, then lets the button close the panel, and that
 * closing is what ends the routine.
 */
#include "game/screens/new_content_unlocked_panel.h"

#include "game/effects/sound_controller.h"
#include "game/screens/unlock_panel_card_ui_item.h"
#include "game/ui/feedback_button.h"
#include "game/ui/panel_controller.h"

namespace pg {

void NewContentUnlockedPanel::Init() { Panel::Init(); }

void NewContentUnlockedPanel::Open(float /*animTime*/, bool animateFade) {
  Panel::Open(kOpenSeconds, animateFade);
}

void NewContentUnlockedPanel::Close(float /*animTime*/, bool animateFade) {
  Panel::Close(kCloseSeconds, animateFade);
}

Routine NewContentUnlockedPanel::SetData(CardData unlockedCardData) {
  // The card is taken by value and moved into the routine, which therefore does not depend on the
  // caller's copy during its waits.
  return Reveal(this, std::move(unlockedCardData));
}

void NewContentUnlockedPanel::ClosePanel() {
  if (PanelController* panels = PanelController::Instance()) panels->CloseSinglePanel(*this, kCloseSeconds);
}

// The button greys out while it has no action, so the half second it ignores taps
// reads as such.
Routine NewContentUnlockedPanel::Reveal(Ref<NewContentUnlockedPanel> self, CardData card) {
  if (!self) co_return;
  if (UnlockPanelCardUIItem* item = self->unlockedCardUIItem.TryGet()) item->SetData(card);
  if (FeedbackButton* collect = self->collectButton.TryGet()) {
    // Removes the action left by an earlier reveal, so it cannot close this one early.
    collect->onClick.Clear();
    collect->SetInteractable(false);
  }
  co_await WaitSeconds(kCollectDelaySeconds);
  // The panel may have been destroyed during the wait, so it is checked again before use.
  if (!self) co_return;
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound("ui_unlock");
  if (FeedbackButton* collect = self->collectButton.TryGet()) {
    collect->onClick.Subscribe([self] {
      if (NewContentUnlockedPanel* panel = self.TryGet()) panel->ClosePanel();
    });
    collect->SetInteractable(true);
  }
  // Also ends if the panel is closed some other way or destroyed, so the caller is not left
  // waiting.
  co_await WaitUntil([self] { return !self || !self->IsOpen(); });
}

}  // namespace pg
