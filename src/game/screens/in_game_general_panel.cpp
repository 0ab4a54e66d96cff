/*
 * Writes the wave label and shows or fades the last-wave banner. Showing is immediate and hiding
 * takes a short tween that ends by deactivating the banner's object; each stops the other's
 * leftover tween first, so the latest call decides the outcome.
 */
#include "game/screens/in_game_general_panel.h"

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_text.h"

namespace pg {

void InGameGeneralPanel::UpdateWaveNum(int waveNumber) {
  // The label counts from 1; without a wave count source the total reads 0.
  if (UiText* label = waveNumberText.TryGet())
    label->SetText(fmt::format("Wave {0}/{1}", waveNumber + 1, levelWaveCount ? levelWaveCount() : 0));
}

void InGameGeneralPanel::ShowBanner(const char* text) {
  if (UiText* label = lastWaveInfoText.TryGet()) label->SetText(text);
  CanvasGroup* banner = lastWaveInfoGO.TryGet();
  if (!banner) return;
  tween::Kill(*banner);  // a fade-out still running would hide it again
  banner->alpha = 1;
  banner->gameObject().SetActive(true);
}

void InGameGeneralPanel::HideBossIncomingUI() {
  CanvasGroup* banner = lastWaveInfoGO.TryGet();
  if (!banner || !banner->gameObject().activeInHierarchy()) return;
  Ref<CanvasGroup> ref = banner;
  tween::Kill(*banner);
  // The fade starts from the current alpha. SetTarget ties it to the banner, which is how
  // tween::Kill finds it in later calls.
  tween::To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                   [ref](float a) {
                     if (ref) ref->alpha = a;
                   },
                   0, kBannerFadeSeconds)
      .SetTarget(*banner)
      .OnComplete([ref] {
        if (CanvasGroup* g = ref.TryGet()) g->gameObject().SetActive(false);
      });
}

}  // namespace pg
