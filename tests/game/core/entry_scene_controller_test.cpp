#include "game/core/entry_scene_controller.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/application.h"
#include "engine/platform/publisher_sdk.h"
#include "game/scene/entry_scene.h"

namespace pg {
namespace {

// Hands out scripted float values (pause point, then pause length).
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::deque<float> values) : values_(std::move(values)) {}
  float Range(float min, float max) override {
    if (values_.empty()) return min;
    float v = values_.front();
    values_.pop_front();
    EXPECT_GE(v, min);
    EXPECT_LE(v, max);
    return v;
  }
  using Random::Range;

 private:
  std::deque<float> values_;
};

struct Shown {
  float bar;
  std::string text;
  float alpha;
  bool gameLoaded;
};

class EntrySceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kPauseAt = 0.75f, kPause = 0.2f;

  void Boot(int loadSteps, bool sdkReports = true) {
    engine.SetRandom(std::make_unique<ScriptedRandom>(std::deque<float>{kPauseAt, kPause}));
    engine.AddModule(loader);
    if (sdkReports) engine.AddModule(sdk);
    std::vector<std::function<void()>> steps(static_cast<size_t>(loadSteps), [] {});
    int entry = loader.Register({"Entry", {}, [this](Scene& s) { controller = &BuildEntryScene(s); }});
    loader.Register({"Game", steps, [](Scene& s) { s.CreateObject("GameRoot"); }});
    entryScene = loader.LoadScene(entry);
  }
  ~EntrySceneTest() override {
    engine.RemoveModule(sdk);
    engine.RemoveModule(loader);
  }
  bool EntryOpen() const {
    for (auto& s : engine.scenes())
      if (s.get() == entryScene) return true;
    return false;
  }
  // Runs frames, recording what the loading screen shows after each, until the
  // entry scene is gone or the limit is reached.
  void Run(int limit) {
    for (int i = 0; i < limit && EntryOpen(); ++i) {
      engine.Frame(kFrame);
      if (!EntryOpen()) break;
      shown.push_back({controller->loadingSlider->value(), controller->loadingText->text,
                       controller->canvasGroup->alpha, loader.GetSceneByBuildIndex(1) != nullptr});
    }
  }
  size_t IndexOf(const std::string& text) const {
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i].text == text) return i;
    return shown.size();
  }

  Engine engine{3};
  SceneLoader loader{engine};
  PublisherSdk sdk;
  Scene* entryScene = nullptr;
  EntrySceneController* controller = nullptr;
  std::vector<Shown> shown;
};

TEST_F(EntrySceneTest, RealProgressFillsAThirdThenTimedFillPausesOnceThenActivatesFadesAndUnloads) {
  Boot(2);
  Run(600);
  ASSERT_FALSE(EntryOpen());
  ASSERT_FALSE(shown.empty());

  // Real loading: half of the steps done shows half of the first 30 %.
  size_t firstFill = 0;
  while (firstFill < shown.size() && shown[firstFill].bar <= 0.3f) ++firstFill;
  ASSERT_LT(firstFill, shown.size());
  bool sawHalf = false;
  for (size_t i = 0; i < firstFill; ++i)
    sawHalf |= std::abs(shown[i].bar - 0.15f) < 1e-5f && shown[i].text == "15%";
  EXPECT_TRUE(sawHalf);

  // Timed fill: rises every frame except for one pause, which starts at the first
  // frame that reaches the pause point; the elapsed time does not run on in it.
  size_t complete = IndexOf("COMPLETE");
  ASSERT_LT(complete, shown.size());
  int plateaus = 0;
  size_t i = firstFill;
  while (i + 1 < complete) {
    size_t j = i;
    while (j + 1 < complete && shown[j + 1].bar == shown[i].bar) ++j;
    if (j > i) {
      ++plateaus;
      EXPECT_LT(shown[i].bar, kPauseAt);
      EXPECT_GE(shown[j + 1].bar, kPauseAt);
      EXPECT_NEAR(shown[j + 1].bar - shown[i].bar, 0.7f * kFrame / 3, 1e-4f);
      EXPECT_NEAR(static_cast<float>(j - i) * kFrame, kPause, kFrame * 1.5f);
    }
    EXPECT_LE(shown[i].bar, shown[i + 1].bar);
    i = j + 1;
  }
  EXPECT_EQ(plateaus, 1);
  // 3 s of frames plus the pause, then "100%" for one frame before "COMPLETE".
  EXPECT_NEAR(static_cast<float>(complete - firstFill) * kFrame, 3 + kPause, 3 * kFrame);
  EXPECT_EQ(shown[complete - 1].text, "100%");
  EXPECT_FLOAT_EQ(shown[complete].bar, 1);

  // The game scene is created only after the fill, under the opaque loading screen.
  EXPECT_FALSE(shown[complete - 1].gameLoaded);
  size_t loaded = complete;
  while (loaded < shown.size() && !shown[loaded].gameLoaded) ++loaded;
  ASSERT_LT(loaded, shown.size());
  EXPECT_FLOAT_EQ(shown[loaded].alpha, 1);
  EXPECT_EQ(engine.activeScene().name(), "Game");
  // Then a one-second fade and the entry scene goes.
  EXPECT_NEAR(static_cast<float>(shown.size() - loaded) * kFrame, 1.0f, 3 * kFrame);
  EXPECT_LT(shown.back().alpha, 0.01f);
  EXPECT_EQ(engine.scenes().size(), 1u);
}

TEST_F(EntrySceneTest, GameSceneAlreadyLoadedGoesStraightIntoTheTimedFillFromThirtyPercent) {
  Boot(0);
  Run(2);
  ASSERT_EQ(shown.size(), 2u);
  // The SDK reports at the end of the first frame; the very first value shown is
  // one frame step into the timed fill.
  EXPECT_NEAR(shown[0].bar, 0.3f + 0.7f * kFrame / 3, 1e-5f);
  EXPECT_EQ(shown[0].text, "30%");
  EXPECT_GT(shown[1].bar, shown[0].bar);
}

TEST_F(EntrySceneTest, WithoutTheSdkReportTheBarStaysAtZeroAndNothingLoads) {
  Boot(1, false);
  Run(300);
  ASSERT_EQ(shown.size(), 300u);
  EXPECT_EQ(shown.back().bar, 0);
  EXPECT_EQ(shown.back().text, "0%");
  EXPECT_FALSE(shown.back().gameLoaded);
}

TEST_F(EntrySceneTest, VersionLineJoinsVersionAndBuildNumberAndTheScreenStaysAwakeAt60) {
  Application::SetTargetFrameRate(0);
  Application::SetScreenNeverSleeps(false);
  Boot(1);
  Application::SetVersion("1.2");
  controller->buildNumber = std::string("7");  // (a bare literal trips a false GCC 12 overlap warning)
  Run(1);
  EXPECT_EQ(controller->versionText->text, "Ver. 1.2-r0.7");
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_TRUE(Application::screenNeverSleeps());
}

TEST(EntrySceneText, PercentRoundsHalvesAwayFromZero) {
  EXPECT_EQ(EntrySceneController::PercentText(0.125f), "13%");  // 12.5 exactly
  EXPECT_EQ(EntrySceneController::PercentText(0.3f), "30%");
  EXPECT_EQ(EntrySceneController::PercentText(1.0f), "100%");
}

}  // namespace
}  // namespace pg
