/*
 * Sends messages through TovLog and inspects what reaches a captured log sink. The tests cover the
 * level filter, the exact coloured text with its channel, and message text that looks like a
 * format string.
 */
#include "game/core/tov_log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/object/component.h"

namespace pg {
namespace {

struct BoardController : ComponentOf<BoardController> {};

class TovLogTest : public ::testing::Test {
 protected:
  // The level is shared by the whole process, and the table below ends on OFF, which would silence
  // the next test.
  ~TovLogTest() override { TovLog::SetLogLevel(TovLog::LogLevel::INFO); }
  ScopedLogCapture capture;
  // Belongs to no GameObject; the log prefix needs only its class name.
  BoardController context;
};

TEST_F(TovLogTest, EachLevelLetsThroughOnlyWhatItAllows) {
  using L = TovLog::LogLevel;
  struct Case {
    L level;
    bool info, warning, error;
  };
  const Case cases[] = {{L::INFO, true, true, true},
                        {L::WARNING, false, true, true},
                        {L::ERROR, false, false, true},
                        {L::OFF, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    // Otherwise the "i" logged at INFO would still be found at WARNING, where none is expected.
    capture.sink().entries.clear();
    TovLog::SetLogLevel(c.level);
    TovLog::Log("i", &context);
    // Worded so that it cannot satisfy the search for "Info: i", which must be met by the call
    // with a context.
    TovLog::Log("plain i");
    TovLog::LogWarning("w", &context);
    TovLog::LogError("e", &context);
    // The raw line has colour tags between "Info:" and the text, so this search works on the text
    // without tags.
    EXPECT_EQ(capture.sink().Contains("Info: i"), c.info);
    EXPECT_EQ(capture.sink().Contains("Info: plain i"), c.info);
    EXPECT_EQ(capture.sink().Contains("Warning: w"), c.warning);
    EXPECT_EQ(capture.sink().Contains("Error: e"), c.error);
  }
}

TEST_F(TovLogTest, WritesTheColouredFormatsOnTheirChannels) {
  TovLog::Log("ready", &context);
  TovLog::LogWarning("careful", &context);
  TovLog::LogError("broken", &context);
  TovLog::Log("bare");
  const auto& e = capture.sink().entries;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].channel, LogChannel::Info);
  EXPECT_EQ(e[0].message, "<color=#62e621>[BoardController] Info:</color><color=#a1ea8b> ready</color>");
  EXPECT_EQ(e[1].channel, LogChannel::Warning);
  EXPECT_EQ(e[1].message, "<color=yellow>[BoardController] Warning:</color><color=#eae78b> careful</color>");
  EXPECT_EQ(e[2].channel, LogChannel::Error);
  EXPECT_EQ(e[2].message, "<color=#e22a2a>[BoardController] Error:</color><color=#df6d6d> broken</color>");
  // Without a context the bracketed class name is left out altogether.
  EXPECT_EQ(e[3].message, "<color=#62e621>Info:</color><color=#a1ea8b> bare</color>");
}

TEST_F(TovLogTest, MessagesAreArgumentsNeverFormats) {
  // As a format string this would be malformed, since its last brace is never closed.
  TovLog::Log("{0} {1} {", &context);
  TovLog::LogWarning("{}", &context);
  TovLog::LogError("{:d}", &context);
  // An exception is logged by its what() text, and braces in it stay literal too.
  TovLog::LogError(std::runtime_error("lost {0}"), &context);
  auto lines = capture.sink().PlainMessages();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "[BoardController] Info: {0} {1} {");
  EXPECT_EQ(lines[1], "[BoardController] Warning: {}");
  EXPECT_EQ(lines[2], "[BoardController] Error: {:d}");
  EXPECT_EQ(lines[3], "[BoardController] Error: lost {0}");
}

}  // namespace
}  // namespace pg
