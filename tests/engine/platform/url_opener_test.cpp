// The web-page opener: which addresses reach the system opener, and that they
// reach it as one argument of an argument list.
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pg::platform {
namespace {

// Replaces the process launcher with one that records each argument list and answers with
// launcherStarts, so no browser opens. The launcher is declared last and so destroyed first,
// before the members its lambda uses.
class UrlOpenerTest : public ::testing::Test {
 protected:
  std::vector<std::vector<std::string>> launches;
  bool launcherStarts = true;
  ScopedProcessLauncher launcher{[this](const std::vector<std::string>& argv) {
    launches.push_back(argv);
    return launcherStarts;
  }};
};

TEST_F(UrlOpenerTest, AnHttpsAddressIsTheOpenersOnlyArgument) {
  const std::string url = "https://example.com/privacy?lang=en&x=$(reboot);`id`";
  EXPECT_TRUE(OpenUrl(url));
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", url})) << "shell characters stay inert text";
}

TEST_F(UrlOpenerTest, AnOpenerThatCannotStartIsReported) {
  launcherStarts = false;
  EXPECT_FALSE(OpenUrl("https://example.com/"));
  // One attempt was made and not repeated after the failure.
  EXPECT_EQ(launches.size(), 1u);
}

TEST_F(UrlOpenerTest, AddressesOtherThanPlainHttpsNeverStartAProcess) {
  // The scheme must be lower-case https at the very start and something must follow it; spaces,
  // control characters and non-ASCII bytes are refused anywhere.
  for (const char* url :
       {"", "http://example.com/", "https://", "HTTPS://example.com/", "file:///etc/passwd",
        "javascript:alert(1)", "-https://example.com/", " https://example.com/", "https://example.com/a b",
        "https://example.com/\n--new-window", "https://example.com/\t", "https://ex\xC3\xA4mple.com/"}) {
    // The check and the opener must agree, so each address goes to both.
    EXPECT_FALSE(IsOpenableUrl(url)) << url;
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  EXPECT_TRUE(launches.empty());
}

}  // namespace
}  // namespace pg::platform
