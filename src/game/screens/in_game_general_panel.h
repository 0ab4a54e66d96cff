#pragma once
// InGameGeneralPanel: the in-game header, open in building setup and in battle:
// the wave label ("Wave 2/5") and the banner before the level's last wave. The
// banner shows through that wave's setup and fades out as the wave starts.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/ui/panel.h"

namespace pg {

class CanvasGroup;
class UiText;

class InGameGeneralPanel final : public ComponentOf<InGameGeneralPanel, Panel> {
 public:
  static constexpr const char* kBossText = "BOSS INCOMING !!";
  static constexpr const char* kHordeText = "HORDE INCOMING !!";
  static constexpr float kBannerFadeSeconds = 0.25f;

  Ref<UiText> waveNumberText;
  Ref<CanvasGroup> lastWaveInfoGO;  // the banner's object and its fade
  Ref<UiText> lastWaveInfoText;
  std::function<int()> levelWaveCount;  // waves of the current level; the scene fills it

  void Open(float animTime, bool /*animateFade*/) override { Panel::Open(animTime, true); }
  void Close(float animTime, bool /*animateFade*/) override { Panel::Close(animTime, true); }

  // waveNumber: 0-based index of the coming wave.
  void UpdateWaveNum(int waveNumber);
  void ShowBossIncomingUI() { ShowBanner(kBossText); }
  void ShowHordeIncomingUI() { ShowBanner(kHordeText); }
  // Fades a shown banner out; a hidden one stays hidden.
  void HideBossIncomingUI();

 private:
  void ShowBanner(const char* text);
};

}  // namespace pg
