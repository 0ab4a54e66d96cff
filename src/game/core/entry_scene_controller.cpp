/*
 * Runs the entry screen: once the publisher SDK reports that it has finished, the game scene loads
 * behind a progress bar. Real loading fills the bar up to realProgressMax_, FakeLoading carries it
 * on over a set time, and only then may the new scene activate. The entry scene fades out and is
 * unloaded last.
 */
#include "game/core/entry_scene_controller.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/publisher_sdk.h"
#include "engine/tween/tween.h"
#include "game/core/tov_log.h"

namespace pg {

std::string EntrySceneController::VersionLine(const std::string& version, const std::string& build) {
  return "Ver. " + version + "-r0." + build;
}

std::string EntrySceneController::PercentText(float progress) {
  float percent = progress * 100.0f;
  // Rounds halves away from zero, where the format alone would round them to even: 0.125 gives
  // 12.5 and shows 13%, not 12%.
  double whole = std::floor(std::fabs(static_cast<double>(percent)) + 0.5);
  return fmt::format("{:.0f}%", percent < 0 ? -whole : whole);
}

void EntrySceneController::Awake() {
  Application::SetScreenNeverSleeps(true);
  Application::SetTargetFrameRate(60);
  if (CanvasGroup* group = canvasGroup.get()) group->alpha = 1;
}

void EntrySceneController::Start() {
  if (TextRenderer* t = versionText.get()) t->text = VersionLine(Application::version(), buildNumber);
  if (Slider* s = loadingSlider.get()) s->SetValue(0);
  PublisherSdk* sdk = PublisherSdk::Current();
  if (!sdk) {
    TovLog::LogError("the publisher SDK is missing; the game scene is not loaded", this);
    return;
  }
  // The scene may be torn down before the SDK reports, so the handler holds a handle.
  Ref<EntrySceneController> self(this);
  // Both flags are ignored, so loading starts whatever they say.
  sdkToken_ = sdk->SubscribeInitFinished([self](bool, bool) {
    if (EntrySceneController* c = self.TryGet()) c->StartLoading();
  });
}

void EntrySceneController::OnDestroy() {
  // The token is tested because Start can return without subscribing.
  if (PublisherSdk* sdk = PublisherSdk::Current(); sdk && sdkToken_) sdk->UnsubscribeInitFinished(sdkToken_);
  sdkToken_ = EventToken{};
}

void EntrySceneController::OnGrovikInitFinished() { StartLoading(); }

void EntrySceneController::StartLoading() { StartRoutine(*this, LoadGameScene()); }

void EntrySceneController::ShowProgress(float progress) {
  if (Slider* s = loadingSlider.get()) s->SetValue(progress);
  if (TextRenderer* t = loadingText.get()) t->text = PercentText(progress);
}

Routine EntrySceneController::LoadGameScene() {
  Engine& engine = Engine::Current();
  // Taken before the load, because the game scene becomes the active one below and this scene is
  // the one to unload.
  Scene* entry = &engine.activeScene();
  SceneLoader* loader = SceneLoader::Current();
  auto op = loader ? loader->LoadSceneAsync(kGameSceneBuildIndex) : nullptr;
  if (!op) {
    TovLog::LogError("the game scene is not in the build; nothing to load", this);
    co_return;
  }
  op->allowSceneActivation = false;
  while (op->progress() < 0.9f) {
    // Stretches 0 to 0.9 over the real part of the bar: a progress of 0.45 shows half of
    // realProgressMax_.
    ShowProgress(math::Clamp01(op->progress() / 0.9f) * realProgressMax_);
    co_await NextFrame();
  }
  co_await FakeLoading();
  // Activation is released only after the bar has run its course; waiting for isDone before this
  // would hold the routine up.
  op->allowSceneActivation = true;
  while (!op->isDone()) co_await NextFrame();
  if (Scene* game = loader->GetSceneByBuildIndex(kGameSceneBuildIndex)) engine.SetActiveScene(*game);
  co_await FadeOut(1.0f);
  engine.UnloadScene(*entry);
}

Routine EntrySceneController::FakeLoading() {
  float elapsed = 0;
  const float start = realProgressMax_;
  const float pauseAt = GameRandom().Range(0.6f, 0.9f);
  bool paused = false;
  const float duration = fakeLoadingDuration;
  while (elapsed < duration) {
    elapsed += GameTime().deltaTime();
    // Continues from where real loading stopped: from a start of 0.5, half the duration gives
    // 0.75.
    float progress = start + (1 - start) * math::Clamp01(elapsed / duration);
    if (progress >= pauseAt && !paused) {
      paused = true;
      // The bar stalls once. The wait is not added to elapsed, so it lengthens the run instead of
      // making the bar jump.
      co_await WaitSeconds(GameRandom().Range(0.1f, 0.5f));
    }
    ShowProgress(progress);
    co_await NextFrame();
  }
  if (TextRenderer* t = loadingText.get()) t->text = "COMPLETE";
}

Routine EntrySceneController::FadeOut(float duration) {
  CanvasGroup* group = canvasGroup.get();
  // With no canvas group there is nothing to fade, and the caller goes straight on to unloading.
  if (!group) co_return;
  // The tween callbacks run over many frames, so they hold a handle and check it each time; once
  // the group is gone the getter reports 0, the fade's end value.
  Ref<CanvasGroup> g(group);
  auto get = [g] {
    CanvasGroup* c = g.TryGet();
    return c ? c->alpha : 0.0f;
  };
  auto set = [g](float a) {
    if (CanvasGroup* c = g.TryGet()) c->alpha = a;
  };
  Tween fade = tween::To(get, set, 0.0f, duration).SetLink(group->gameObject());
  co_await WaitWhile([fade] { return fade.IsActive(); });
}

}  // namespace pg
