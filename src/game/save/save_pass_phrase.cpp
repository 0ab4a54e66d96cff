/*
 * Picks the save pass phrase: a text from the environment or the data folder replaces the default
 * once its length is checked.
 */
#include "game/save/save_pass_phrase.h"

#include <cstdlib>
#include <fstream>

namespace pg {
namespace {

// The phrase every save file so far was written with; changing it makes
// existing saves unreadable.
PassPhrase DefaultPhrase() { return PassPhrase("pipeguard.saves!"); }

bool ReadFirstLine(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  // An opened file counts as found even when its first line is empty, so the length check decides
  // on it. Binary mode can leave the CR of a CRLF line, which is cut next.
  std::getline(in, out);
  if (!out.empty() && out.back() == '\r') out.pop_back();
  return true;
}

}  // namespace

SavePassPhraseSetting ResolveSavePassPhrase(const std::filesystem::path& dataFolder) {
  SavePassPhraseSetting setting{DefaultPhrase(), "default", {}};
  std::string text;
  std::string source;
  if (const char* env = std::getenv(kSavePassPhraseVariable); env && *env) {
    text = env;
    source = "environment";
  } else if (ReadFirstLine(dataFolder / kSavePassPhraseFile, text)) {
    source = "file";
  } else {
    return setting;
  }
  PassPhrase configured(std::move(text));
  // A refused environment value does not fall through to the file: the result keeps the default
  // phrase and source.
  if (configured.characterCount() != kSavePassPhraseLength) {
    setting.problem = "the save pass phrase from the " + source + " is not " +
                      std::to_string(kSavePassPhraseLength) + " characters long; using the built-in one";
    return setting;
  }
  setting.phrase = std::move(configured);
  setting.source = source;
  return setting;
}

}  // namespace pg
