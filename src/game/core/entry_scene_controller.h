#pragma once
// EntrySceneController: the loading screen of the entry scene. Once the publisher
// SDK reports its initialisation it loads the game scene (build index 1) in the
// background with activation held back, shows the real progress over the first
// 30 % of the bar and a timed fill with one short random pause for the rest, then
// activates the game scene, fades the loading screen out and unloads the entry
// scene. If the SDK never reports, the bar stays at 0.
#include <string>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/render/text_renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace pg {

class EntrySceneController final : public ComponentOf<EntrySceneController> {
 public:
  static constexpr int kGameSceneBuildIndex = 1;

  Ref<CanvasGroup> canvasGroup;
  Ref<Slider> loadingSlider;
  Ref<TextRenderer> loadingText;
  Ref<TextRenderer> versionText;
  float targetProgress = 0.3f;  // kept as authored; nothing reads it
  float fakeLoadingDuration = 3;
  std::string buildNumber = PG_BUILD_NUMBER;

  void OnGrovikInitFinished();

  // "Ver. 1.2-r0.7" for version 1.2 and build 7.
  static std::string VersionLine(const std::string& version, const std::string& buildNumber);
  // Whole percent of a 0..1 progress, halves rounded away from zero, with "%".
  static std::string PercentText(float progress);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartLoading();
  void ShowProgress(float progress);
  Routine LoadGameScene();
  Routine FakeLoading();
  Routine FadeOut(float duration);

  float realProgressMax_ = 0.3f;
  Transient<EventToken> sdkToken_;
};

}  // namespace pg
