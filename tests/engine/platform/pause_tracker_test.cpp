/*
 * Feeds window state changes to a PauseTracker and records the pause notices that the engine
 * passes on, so both their number and their order can be compared.
 */
#include "engine/platform/pause_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"

namespace pg {
namespace {

class PauseTrackerTest : public ::testing::Test {
 protected:
  PauseTrackerTest() {
    engine.onApplicationPause.Subscribe([this](bool p) { notices.push_back(p); });
  }
  Engine engine;
  PauseTracker tracker;
  std::vector<bool> notices;
};

TEST_F(PauseTrackerTest, PausesOnceWhileMinimisedOrUnfocusedAndResumesWhenBothClear) {
  tracker.SetFocused(false);
  tracker.SetMinimized(true);   // already paused: no second notice
  tracker.SetMinimized(false);  // still unfocused
  EXPECT_EQ(notices, (std::vector<bool>{true}));
  tracker.SetFocused(true);
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  EXPECT_FALSE(engine.quitRequested());
}

// Minimising gives the first true and the first Close the second; the repeated Close adds none,
// and no false comes in between.
TEST_F(PauseTrackerTest, CloseSendsPauseOnceEvenWhenAlreadyPausedThenAsksToQuit) {
  tracker.SetMinimized(true);
  tracker.Close();
  tracker.Close();  // the window's close and the application's quit both arrive
  EXPECT_EQ(notices, (std::vector<bool>{true, true}));
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace pg
