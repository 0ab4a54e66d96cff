/*
 * Checks that level starts and finishes reach the analytics event log as JSON, and that a failed
 * write ends in the error log rather than stopping the game. The fixture sets the data folder
 * before it starts the controller, calls the level callbacks directly, then reads the log file
 * back and parses it line by line. A separate test covers the level names that the events carry.
 */
#include "game/flow/analytics_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "flow_fixture.h"

namespace pg {
namespace {

using nlohmann::json;

class AnalyticsTest : public testing::FlowFixture {
 protected:
  AnalyticsController& Started(const std::filesystem::path& dataFolder) {
    analytics.dataFolder = dataFolder;
    return Start(analytics);
  }
  // A line that is not one complete JSON value makes the parse throw, so this also checks the
  // one-event-per-line format. A file that cannot be opened gives an empty list.
  std::vector<json> Events() const {
    std::vector<json> events;
    std::ifstream in(analytics.eventLogFile());
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
  }

  AnalyticsController& analytics = Add<AnalyticsController>("AnalyticsController");
};

// Three digits are a minimum width: 1234 keeps all four.
TEST(AnalyticsLevelNameTest, IndexIsPaddedToThreeDigits) {
  const std::pair<int, const char*> names[] = {
      {0, "Level_000"}, {7, "Level_007"}, {12, "Level_012"}, {999, "Level_999"}, {1234, "Level_1234"}};
  for (auto [index, name] : names) EXPECT_EQ(AnalyticsController::LevelName(index), name);
}

// The folder does not exist yet on a first start; it is made with the first event.
TEST_F(AnalyticsTest, LevelEventsAreAppendedAsOneJsonLineEach) {
  Started(folder / "fresh" / "data");
  analytics.OnLevelStarted(0);
  analytics.OnLevelFinished(0, false);
  analytics.OnLevelStarted(0);
  // The end of a wave adds no event, so these six calls give the five expected lines.
  analytics.OnWaveEnd(0, false);
  analytics.OnLevelFinished(0, true);
  analytics.OnLevelStarted(1);

  EXPECT_EQ(analytics.eventLogFile(), folder / "fresh" / "data" / "analytics-events.jsonl");
  const std::vector<json> expected{
      {{"event", "GameStarted"}, {"level", "Level_000"}},
      {{"event", "GameFinished"}, {"level", "Level_000"}, {"successful", false}, {"score", 0}},
      {{"event", "GameStarted"}, {"level", "Level_000"}},
      {{"event", "GameFinished"}, {"level", "Level_000"}, {"successful", true}, {"score", 0}},
      {{"event", "GameStarted"}, {"level", "Level_001"}},
  };
  EXPECT_EQ(Events(), expected);
  EXPECT_FALSE(LogHas(LogChannel::Error, ""));
}

TEST_F(AnalyticsTest, AnEventThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  // A plain file stands where the folder should be, so creating the folder has to fail.
  std::ofstream(folder / "not-a-folder") << "x";
  Started(folder / "not-a-folder");
  analytics.OnLevelStarted(3);
  EXPECT_TRUE(LogHas(LogChannel::Error, "A level event was not recorded: cannot create the folder of " +
                                            (folder / "not-a-folder" / "analytics-events.jsonl").string()));
  // Emptied so that the next check cannot be met by the first event's message; each failed write
  // must log its own.
  log.sink().entries.clear();
  analytics.OnLevelFinished(3, true);
  EXPECT_TRUE(LogHas(LogChannel::Error, "A level event was not recorded"));
}

}  // namespace
}  // namespace pg
