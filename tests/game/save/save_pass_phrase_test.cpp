/*
 * Checks which save pass phrase a data folder resolves to, and from which source. The environment
 * variable wins over the folder's file, and the built-in phrase is the last resort. Each row
 * prepares its own folder and variable before resolving. A phrase of the wrong length is replaced
 * by the built-in one and reported as a problem.
 */
#include "game/save/save_pass_phrase.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_folder.h"

namespace pg {
namespace {

struct PhraseCase {
  const char* name;
  std::optional<std::string> environment;
  std::optional<std::string> file;  // contents of the data folder's file
  const char* source;
  const char* phrase;  // null: the built-in one
  bool problem;
};

class SavePassPhraseTest : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(SavePassPhraseTest, ResolvesFromEnvironmentThenFileThenDefault) {
  const PhraseCase& c = GetParam();
  testing::TempFolder folder;
  testing::ScopedEnv env(kSavePassPhraseVariable, c.environment);
  if (c.file) std::ofstream(folder / kSavePassPhraseFile) << *c.file;

  SavePassPhraseSetting s = ResolveSavePassPhrase(folder.path());
  EXPECT_EQ(s.source, c.source);
  // The length counts characters, not bytes: the UTF-8 row has 16 characters in 32 bytes and is
  // accepted.
  EXPECT_EQ(s.phrase.characterCount(), 16u);
  if (c.phrase) EXPECT_EQ(s.phrase.reveal(), c.phrase);
  EXPECT_EQ(!s.problem.empty(), c.problem) << s.problem;
  // The problem text may end up in a log, so it must not quote the refused phrase.
  if (c.environment) EXPECT_EQ(s.problem.find(*c.environment), std::string::npos);
  if (c.file) EXPECT_EQ(s.problem.find(*c.file), std::string::npos);
}

// The line ending in the file rows does not count towards the length. The refused rows have 15 and
// 17 characters, one to either side of the limit.
INSTANTIATE_TEST_SUITE_P(
    Save, SavePassPhraseTest,
    ::testing::Values(
        PhraseCase{"Default", std::nullopt, std::nullopt, "default", nullptr, false},
        PhraseCase{"Environment", "env-phrase-16chr", std::nullopt, "environment", "env-phrase-16chr", false},
        PhraseCase{"EnvironmentWinsOverFile", "env-phrase-16chr", "file-phrase-16ch\n", "environment",
                   "env-phrase-16chr", false},
        PhraseCase{"File", std::nullopt, "file-phrase-16ch\r\n", "file", "file-phrase-16ch", false},
        PhraseCase{"SixteenCharactersOfUtf8", "äöüßäöüßäöüßäöüß", std::nullopt, "environment",
                   "äöüßäöüßäöüßäöüß", false},
        PhraseCase{"TooShort", "fifteen-chars!!", std::nullopt, "default", nullptr, true},
        PhraseCase{"TooLongInFile", std::nullopt, "seventeen-chars!!", "default", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pg
